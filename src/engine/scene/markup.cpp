/*
 * Parses XML with pugixml and converts it into plain elements and attributes that carry their file
 * and line. The parser works inside its own buffer, so a name's address gives its offset, and the
 * offset gives its line. Lookups on the finished elements use those places to report missing,
 * repeated or unexpected attributes.
 */
#include "engine/scene/markup.h"

#include <algorithm>

#include <pugixml.hpp>

#include "base/files.h"

namespace fizzwick {
namespace {

/// Parses in place, so that the address of any name tells its line.
class MarkupParser {
public:
    MarkupParser(std::string_view xml, std::string fileName)
        : buffer_(xml), file_(std::make_shared<const std::string>(std::move(fileName))) {
        // Taken from the untouched text, since parsing in place writes into buffer_.
        for (size_t at = xml.find('\n'); at != std::string_view::npos; at = xml.find('\n', at + 1)) {
            lineEnds_.push_back(static_cast<ptrdiff_t>(at));
        }
    }

    MarkupElement Parse() {
        pugi::xml_document document;
        // Stating UTF-8 keeps pugixml from converting into a buffer of its own, where LineOf could
        // not measure addresses.
        const pugi::xml_parse_result result =
            document.load_buffer_inplace(buffer_.data(), buffer_.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) LineAt(result.offset).Fail(result.description());
        if (const pugi::xml_node second = document.document_element().next_sibling()) {
            LineAt(second.offset_debug()).Fail("a file has one root element");
        }
        return Convert(document.document_element());
    }

private:
    SourceLine LineAt(ptrdiff_t offset) const {
        return {file_, static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin()) + 1};
    }

    SourceLine LineOf(const char* name) const { return LineAt(name - buffer_.data()); }

    MarkupElement Convert(pugi::xml_node xml) const {
        MarkupElement element{
            .tag = xml.name(), .text = std::string(Trim(xml.text().get())), .source = LineOf(xml.name())};
        for (const pugi::xml_attribute attribute : xml.attributes()) {
            const SourceLine source = LineOf(attribute.name());
            // Only earlier attributes are in the element yet, so the blame falls on the
            // repetition.
            if (element.Find(attribute.name())) source.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value(), source});
        }
        for (const pugi::xml_node child : xml.children()) {
            if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
        }
        return element;
    }

    std::string buffer_;
    std::shared_ptr<const std::string> file_;
    std::vector<ptrdiff_t> lineEnds_;
};

}  // namespace

void SourceLine::Fail(std::string_view problem) const {
    // A SourceLine that was never filled in has no file, and reports ?:0.
    throw AssetError("{}:{}: {}", file ? *file : "?", line, problem);
}

const MarkupAttribute* MarkupElement::Find(std::string_view name) const {
    const auto attribute = std::ranges::find(attributes, name, &MarkupAttribute::name);
    return attribute == attributes.end() ? nullptr : &*attribute;
}

const MarkupAttribute& MarkupElement::At(std::string_view name) const {
    const MarkupAttribute* attribute = Find(name);
    if (!attribute) source.Fail(fmt::format("<{}> needs \"{}\"", tag, name));
    return *attribute;
}

void MarkupElement::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const MarkupAttribute& attribute : attributes) {
        if (std::ranges::find(names, attribute.name) == names.end()) {
            attribute.source.Fail(fmt::format("<{}> has no \"{}\"", tag, attribute.name));
        }
    }
}

MarkupElement ParseMarkup(std::string_view xml, std::string fileName) {
    return MarkupParser(xml, std::move(fileName)).Parse();
}

MarkupElement ReadMarkup(const std::filesystem::path& file) {
    // Shortens the name shown in errors. With assets in /game/assets, /game/assets/a.xml becomes
    // assets/a.xml, while /tmp/a.xml would begin with .. and is shown in full.
    const std::filesystem::path inProject = file.lexically_relative(AssetPath().parent_path());
    const bool outside = inProject.empty() || *inProject.begin() == "..";
    return ParseMarkup(ReadTextFile(file), (outside ? file : inProject).string());
}

}  // namespace fizzwick

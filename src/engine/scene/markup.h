#pragma once

// XML as plain values that remember where they were written. Every XML asset is read through this.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error.h"
#include "engine/scene/field_text.h"

namespace fizzwick {

/// An Error whose message begins with a file and a line.
class AssetError : public Error {
public:
    using Error::Error;
};

struct SourceLine {
    [[noreturn]] void Fail(std::string_view problem) const;

    /// Calls `work`, and puts this place, and `subject` if there is one, in front of any Error from it.
    template <class Work>
    decltype(auto) Blame(std::string_view subject, Work&& work) const {
        try {
            return work();
        } catch (const Error& error) {
            Fail(subject.empty() ? error.what() : fmt::format("{}: {}", subject, error.what()));
        }
    }

    std::shared_ptr<const std::string> file;
    int line = 0;

    /// Which pasting of that file, in a tree that has templates pasted in.
    int paste = 0;
};

struct MarkupAttribute {
    template <HasFieldText T>
    T As() const {
        return source.Blame(name, [this] { return ParseField<T>(value); });
    }

    std::string name;
    std::string value;
    SourceLine source;
};

struct MarkupElement {
    /// Null without one.
    const MarkupAttribute* Find(std::string_view name) const;

    /// Both throw AssetError for a value that is not a T, and the first for a missing one.
    template <HasFieldText T = std::string>
    T Required(std::string_view name) const {
        return At(name).As<T>();
    }

    template <HasFieldText T>
    T Optional(std::string_view name, T otherwise) const {
        const MarkupAttribute* attribute = Find(name);
        return attribute ? attribute->As<T>() : std::move(otherwise);
    }

    const MarkupAttribute& At(std::string_view name) const;

    /// Throws AssetError for an attribute that is not among these.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    std::string tag;
    std::vector<MarkupAttribute> attributes;
    std::vector<MarkupElement> children;

    /// What stands between its tags, trimmed.
    std::string text;
    SourceLine source;
};

/// The root element. Both throw AssetError for malformed XML.
MarkupElement ParseMarkup(std::string_view xml, std::string fileName);
MarkupElement ReadMarkup(const std::filesystem::path& file);

}  // namespace fizzwick

/*
 * Loads the theme's colours, text styles and button styles from XML into tables, then fills the
 * theme's fixed members from them and from the root's attributes. Elements are read in document
 * order, so each may refer only to names above it. An Error on the way is thrown again with the
 * file and line, found from the offset of the element being read.
 */
#include "engine/ui/theme.h"

#include <algorithm>

#include <pugixml.hpp>

#include "base/enum_names.h"
#include "base/error.h"
#include "base/files.h"
#include "base/text.h"

namespace fizzwick {
namespace {

// The constructor looks up each of these names, so a theme file has to define them all.
constexpr std::pair<const char*, Color Theme::*> kColors[] = {
    {"night", &Theme::night}, {"glow", &Theme::glow},     {"panel", &Theme::panel},   {"raised", &Theme::raised},
    {"text", &Theme::text},   {"muted", &Theme::muted},   {"action", &Theme::action}, {"accent", &Theme::accent},
    {"good", &Theme::good},   {"danger", &Theme::danger}, {"rare", &Theme::rare}};

// Attributes of the root element, all of them required.
constexpr std::pair<const char*, float Theme::*> kMeasures[] = {{"corner", &Theme::corner},
                                                                {"lip", &Theme::lip},
                                                                {"controlHeight", &Theme::controlHeight},
                                                                {"iconSize", &Theme::iconSize},
                                                                {"smallestText", &Theme::smallestText},
                                                                {"focusGap", &Theme::focusGap},
                                                                {"focusWidth", &Theme::focusWidth}};

// Returns a reference to the table's own entry. The error lists every known name, which makes a
// misspelling easy to spot.
template <class Table>
const typename Table::mapped_type& Look(const Table& table, std::string_view kind, std::string_view name) {
    if (const auto found = table.find(name); found != table.end()) return found->second;
    std::string known;
    for (const auto& entry : table) known += (known.empty() ? "" : ", ") + entry.first;
    throw Error("the theme has no {} '{}' (it has {})", kind, name, known);
}

// The view points into the document and is good only as long as that lives. Only a missing
// attribute is an error; an empty one passes.
std::string_view TextOf(pugi::xml_node element, const char* attribute) {
    if (!element.attribute(attribute)) throw Error("<{}> needs '{}'", element.name(), attribute);
    return element.attribute(attribute).value();
}

float NumberOf(pugi::xml_node element, const char* attribute) {
    if (const auto number = ParseNumber<float>(TextOf(element, attribute))) return *number;
    throw Error("'{}' is not a number", attribute);
}

// `face` and `size` are required, while a missing `upper` reads as false.
TextStyle ReadTextStyle(pugi::xml_node element) {
    const auto face = ParseEnum<Typeface>(TextOf(element, "face"));
    if (!face) throw Error("there is no typeface '{}'", TextOf(element, "face"));
    return {*face, NumberOf(element, "size"), element.attribute("upper").as_bool()};
}

// Looks names up in the theme it is given and not through Theme::Get(), which would enter the
// initialisation of its static a second time while the constructor is still running.
ButtonStyle ReadButtonStyle(pugi::xml_node element, const Theme& theme) {
    return {theme.ColorNamed(TextOf(element, "face")), theme.ColorNamed(TextOf(element, "ink")),
            theme.TextStyleNamed(TextOf(element, "text")), element.attribute("flat").as_bool()};
}

}  // namespace

Theme::Theme(const std::filesystem::path& file) {
    // Stays unchanged beside the parsed document, since the catch below counts line breaks in it.
    const std::string source = ReadTextFile(file);
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_string(source.c_str());
    // Starts where the parser stopped and then follows the element being read, so that the catch
    // knows the place.
    ptrdiff_t offset = parsed.offset;
    try {
        if (!parsed) throw Error(parsed.description());
        const pugi::xml_node root = document.document_element();
        for (const pugi::xml_node element : root.children()) {
            offset = element.offset_debug();
            const std::string_view kind = element.name();
            // Read before the kind is checked, so an unknown element without a name is reported
            // for the missing name. Comments do not get here, as pugixml drops them by default.
            const std::string name(TextOf(element, "name"));
            if (kind == "Color") {
                // The value is a '#' code or the name of a colour further up, so one colour can be
                // an alias of another.
                colors_.emplace(name, ColorNamed(TextOf(element, "value")));
            } else if (kind == "Text") {
                textStyles_.emplace(name, ReadTextStyle(element));
            } else if (kind == "Button") {
                buttonStyles_.emplace(name, ReadButtonStyle(element, *this));
            } else {
                throw Error("a theme holds <Color>, <Text> and <Button>, not <{}>", kind);
            }
        }
        // What fails from here on is an attribute of the root or a colour that no element defined,
        // so the root's line is reported.
        offset = root.offset_debug();
        for (const auto& [name, member] : kMeasures) this->*member = NumberOf(root, name);
        for (const auto& [name, member] : kColors) this->*member = ColorNamed(name);
    } catch (const Error& error) {
        const auto line = 1 + std::ranges::count(source.substr(0, static_cast<size_t>(offset)), '\n');
        throw Error("{}:{}: {}", file.string(), line, error.what());
    }
}

const Theme& Theme::Get() {
    // Loaded at the first call. If the constructor throws, the static stays uninitialised and the
    // next call tries again.
    static const Theme theme(AssetPath("theme.xml"));
    return theme;
}

Color Theme::ColorNamed(std::string_view name) const {
    return name.starts_with('#') ? Color::FromHex(name) : Look(colors_, "colour", name);
}

const TextStyle& Theme::TextStyleNamed(std::string_view name) const {
    return Look(textStyles_, "text style", name);
}

const ButtonStyle& Theme::ButtonStyleNamed(std::string_view name) const {
    return Look(buttonStyles_, "button style", name);
}

TextStyle TextStyle::Parse(std::string_view name) {
    return Theme::Get().TextStyleNamed(name);
}

ButtonStyle ButtonStyle::Parse(std::string_view name) {
    return Theme::Get().ButtonStyleNamed(name);
}

}  // namespace fizzwick

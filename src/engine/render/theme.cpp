/*
 * Reads a theme file into maps of colours, text styles and button styles, then copies a fixed set
 * of colours and measures into plain members that need no lookup. Elements are added in file
 * order, so one can refer only to names that stand before it. A failed lookup throws an Error that
 * lists the known names. Theme::Get holds the shared theme, and both Parse functions go through
 * it.
 */
#include "engine/render/theme.h"

#include "base/error.h"
#include "base/files.h"
#include "engine/scene/markup.h"

namespace fizzwick {
namespace {

// The constructor looks up each of these names, so a theme file that lacks one does not load. A
// new colour member needs its entry here to be filled.
constexpr std::pair<const char*, Color Theme::*> kColors[] = {
    {"night", &Theme::night}, {"glow", &Theme::glow},     {"panel", &Theme::panel},   {"raised", &Theme::raised},
    {"text", &Theme::text},   {"muted", &Theme::muted},   {"action", &Theme::action}, {"accent", &Theme::accent},
    {"good", &Theme::good},   {"danger", &Theme::danger}, {"rare", &Theme::rare}};

// Unlike the colours, these are attributes of the root element, and all are required.
constexpr std::pair<const char*, float Theme::*> kMeasures[] = {{"corner", &Theme::corner},
                                                                {"lip", &Theme::lip},
                                                                {"controlHeight", &Theme::controlHeight},
                                                                {"iconSize", &Theme::iconSize},
                                                                {"smallestText", &Theme::smallestText},
                                                                {"focusGap", &Theme::focusGap},
                                                                {"focusWidth", &Theme::focusWidth}};

// The maps compare with std::less<>, so the name is found without making a std::string of it.
template <class Table>
const typename Table::mapped_type& Look(const Table& table, std::string_view kind, std::string_view name) {
    if (const auto found = table.find(name); found != table.end()) return found->second;
    std::string known;
    for (const auto& entry : table) known += (known.empty() ? "" : ", ") + entry.first;
    throw Error("the theme has no {} '{}' (it has {})", kind, name, known);
}

}  // namespace

Theme::Theme(const std::filesystem::path& file) {
    const MarkupElement root = ReadMarkup(file);
    // Must come before the loop over kColors, which searches the map filled here.
    for (const MarkupElement& element : root.children) Add(element);
    for (const auto& [name, member] : kMeasures) this->*member = root.Required<float>(name);
    root.source.Blame("", [this] {
        for (const auto& [name, member] : kColors) this->*member = ColorNamed(name);
    });
}

void Theme::Add(const MarkupElement& element) {
    const std::string name = element.Required("name");
    const auto named = [&](const char* attribute, auto find) {
        const std::string value = element.Required(attribute);
        return element.source.Blame(attribute, [&] { return (this->*find)(value); });
    };
    if (element.tag == "Color") {
        // The value may be a hex colour or the name of an earlier one, whose colour is copied.
        // Giving a name a second time replaces its entry but not the copies already taken.
        colors_[name] = named("value", &Theme::ColorNamed);
    } else if (element.tag == "Text") {
        textStyles_[name] = {element.Required<Typeface>("face"), element.Required<float>("size"),
                             element.Optional("upper", false)};
    } else if (element.tag == "Button") {
        // The text style is copied into the button style, so the <Text> element must come first.
        buttonStyles_[name] = {named("face", &Theme::ColorNamed), named("ink", &Theme::ColorNamed),
                               named("text", &Theme::TextStyleNamed), element.Optional("flat", false)};
    } else {
        element.source.Fail(fmt::format("a theme holds <Color>, <Text> and <Button>, not <{}>", element.tag));
    }
}

const Theme& Theme::Get() {
    // Built on the first call. If the constructor throws, the next call tries again.
    static const Theme theme(AssetPath("theme.xml"));
    return theme;
}

Color Theme::ColorNamed(std::string_view name) const {
    // A leading '#' bypasses the map, so a colour stored under such a name would not be found.
    return name.starts_with('#') ? Color::FromHex(name) : Look(colors_, "colour", name);
}

// The reference points into this theme's map and must not outlive the theme.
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

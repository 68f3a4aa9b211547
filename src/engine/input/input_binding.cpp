/*
 * Wraps one control of three possible kinds and picks the behaviour by the kind that the variant
 * holds. The text form is a prefix for the kind followed by the enum name, and FromText and ToText
 * share the prefixes, so each undoes the other. State and Value read keys and mouse buttons from
 * the raw input, and pad controls from the pad passed in.
 */
#include "engine/input/input_binding.h"

#include "base/enum_names.h"
#include "engine/host/host.h"
#include "engine/input/raw_input.h"
#include "engine/localization/localization.h"
#include "engine/scene/app.h"

namespace fizzwick {
namespace {

/// A key without a letter on it has a name in each language: "Space", "Leertaste".
std::string InLanguage(const std::string& term, const std::string& otherwise) {
    // Without a Localization in the app, or without the term in it, the caller's own wording is
    // used.
    const Localization* texts = App::Current().Find<Localization>();
    return texts && texts->HasTerm(term) ? texts->Translate(term) : otherwise;
}

template <class Control>
constexpr std::string_view kPrefix = "Key.";
template <>
constexpr std::string_view kPrefix<MouseButton> = "Mouse.";
template <>
constexpr std::string_view kPrefix<PadControl> = "Pad.";

template <class Control>
std::optional<InputBinding> Read(std::string_view text) {
    // A foreign prefix gives nothing, which lets FromText try the next kind: "Mouse.Left" fails as
    // a Key, then "Left" is parsed as a MouseButton.
    if (!text.starts_with(kPrefix<Control>)) return std::nullopt;
    return ParseEnum<Control>(text.substr(kPrefix<Control>.size()));
}

template <class Control>
std::string Write(Control control) {
    return std::string(kPrefix<Control>) + EnumName(control);
}

}  // namespace

std::optional<InputBinding> InputBinding::FromText(std::string_view text) {
    for (const auto read : {Read<Key>, Read<MouseButton>, Read<PadControl>}) {
        if (const std::optional<InputBinding> binding = read(text)) return binding;
    }
    return std::nullopt;
}

std::string InputBinding::ToText() const {
    return std::visit([](auto control) { return Write(control); }, control_);
}

BindingSourceType InputBinding::Type() const {
    if (std::holds_alternative<Key>(control_)) return BindingSourceType::KeyBindingSource;
    if (std::holds_alternative<MouseButton>(control_)) return BindingSourceType::MouseBindingSource;
    return BindingSourceType::DeviceBindingSource;
}

Key InputBinding::GetKey() const {
    const Key* key = std::get_if<Key>(&control_);
    return key ? *key : Key::None;
}

PadControl InputBinding::GetPadControl() const {
    const PadControl* control = std::get_if<PadControl>(&control_);
    return control ? *control : PadControl::None;
}

std::string InputBinding::Name() const {
    if (const Key* key = std::get_if<Key>(&control_)) {
        const std::string label = Host::Current().KeyLabel(*key);
        // A label equal to the enum name is looked up as a term, such as "Keys/Space". Any other
        // label comes from the keyboard layout and is shown as it is.
        return label == EnumName(*key) ? InLanguage(fmt::format("Keys/{}", label), label) : label;
    }
    if (const MouseButton* button = std::get_if<MouseButton>(&control_)) {
        return InLanguage(fmt::format("Keys/Mouse{}", EnumName(*button)), "Mouse " + EnumName(*button));
    }
    return EnumName(GetPadControl());
}

ButtonState InputBinding::State(const RawInput& input, const InputDevice* pad) const {
    if (const Key* key = std::get_if<Key>(&control_)) return input.State(*key);
    if (const MouseButton* button = std::get_if<MouseButton>(&control_)) return input.State(*button);
    return pad ? pad->State(GetPadControl()) : ButtonState{};
}

float InputBinding::Value(const RawInput& input, const InputDevice* pad) const {
    const ButtonState state = State(input, pad);
    // Must come before the pad's own value, which may be back at 0 when the tap ended within the
    // frame.
    if (state.pressed && !state.held) return 1;
    // Passes on partial movement that State does not count as held: a raw 0.41 gives (0.41 - 0.2)
    // / 0.7 = 0.3, below both thresholds.
    if (pad && GetPadControl() != PadControl::None) return pad->Value(GetPadControl());
    return state.held ? 1 : 0;
}

}  // namespace fizzwick

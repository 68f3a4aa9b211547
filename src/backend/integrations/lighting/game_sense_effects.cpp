/*
 * Builds the lighting effects that GameSenseClient stores and triggers. Each constructor fills in
 * the base's fields and adds a handler for each zone to light; handlers hold copies, so a field
 * must be set before the handler that uses it. An effect left without a name is refused by
 * BindEvent, so a constructor that returns before naming its effect leaves nothing to bind.
 */
#include "backend/integrations/lighting/game_sense_effects.h"

#include "backend/records/character.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "base/text.h"
#include "framework/input/player_action_manager.h"
#include "framework/records/local_players.h"
#include "framework/util/text_helpers.h"

namespace fizzwick {
namespace {

constexpr const char* kKeyboard = "rgb-per-key-zones";
constexpr FlashRate kOnce{1, 1};

constexpr Key kKeysUnderTheirOwnName[] = {
    Key::Return,    Key::Escape,     Key::Backspace, Key::Tab,       Key::Backslash, Key::Semicolon, Key::Quote,
    Key::Backquote, Key::Comma,      Key::Period,    Key::Slash,     Key::Insert,    Key::Home,      Key::PageDown,
    Key::PageUp,    Key::RightArrow, Key::LeftArrow, Key::DownArrow, Key::UpArrow,
};

// Keys whose zone cannot be derived from the enumerator's name.
constexpr std::pair<Key, std::string_view> kZonesOfKeys[] = {
    {Key::Space, "spacebar"},
    {Key::CapsLock, "caps"},
    {Key::Minus, "dash"},
    {Key::Equals, "equal"},
    {Key::LeftBracket, "l-bracket"},
    {Key::RightBracket, "r-bracket"},
    {Key::Numlock, "keypad-num-lock"},
    {Key::PadDivide, "keypad-divide"},
    {Key::PadMultiply, "keypad-times"},
    {Key::PadMinus, "keypad-minus"},
    {Key::PadPlus, "keypad-plus"},
    {Key::PadEnter, "keypad-enter"},
    {Key::PadPeriod, "keypad-period"},
    {Key::LeftControl, "l-control"},
    {Key::LeftAlt, "l-alt"},
    {Key::LeftShift, "l-shift"},
    {Key::RightControl, "r-control"},
    {Key::RightAlt, "r-alt"},
    {Key::RightShift, "r-shift"},
};

/// None unless the action's first binding is a key.
Key FirstKey(const PlayerAction& action) {
    return action.Bindings().empty() ? Key::None : action.Bindings().front().GetKey();
}

LightColor BodyColorOfFirstPlayer() {
    const std::string& json = LocalPlayers::Current().Players.at(0).CharacterConfig;
    const Color color = CharacterDataManager::LoadCharacter(json).GetBaseColorOfBodyPart(BodySlots::Body).color;
    // Truncates: 1.0 gives 255 and 0.5 gives 127.
    const auto channel = [](float value) { return static_cast<int>(value * 255); };
    return {channel(color.r), channel(color.g), channel(color.b)};
}

}  // namespace

std::string CheckedLightingName(const std::string& name) {
    return Veldar::Util::CheckStringValid(name, "^[A-Z0-9_-]*$", false).value_or("");
}

AllKeysColorEffect::AllKeysColorEffect(std::string name, LightColor color) {
    Name = std::move(name);
    StaticColorEffect = color;
    StaticRate = kOnce;
    for (const LightZone& zone : std::initializer_list<LightZone>{
             {kKeyboard, "all"}, {"headset", "earcups"}, {"mouse", "base"}, {"mouse", "logo"}, {"mouse", "wheel"}}) {
        Handlers.push_back({zone, IlluminationMode, color});
    }
}

// The colour is read once, here. After the player's robot changes, a new effect has to be made and
// bound.
BotColorEffect::BotColorEffect(std::string name) : AllKeysColorEffect(std::move(name), BodyColorOfFirstPlayer()) {}

HighlightHotkeysEffect::HighlightHotkeysEffect(std::string name, LightColor color) {
    const InputActions* set = PlayerActionManager::Instance()->ActionsOf(0);
    // The effect has no name yet, so BindEvent refuses it and one bound earlier stays.
    if (!set) return;
    Name = std::move(name);
    StaticColorEffect = color;
    // The Up action stands for the whole set: if its first binding is no key, no key is lit. The
    // name is already set, so the effect without handlers still replaces an earlier one when
    // bound.
    if (FirstKey(set->Up) == Key::None) {
        LogWarning("Bindings are no keybinding source");
        return;
    }

    // In front of :: the name means the enum; alone it means the member that hides it.
    IlluminationMode = IlluminationMode::Percent;
    for (const PlayerAction* action :
         {&set->Up, &set->Left, &set->Down, &set->Right, &set->PlaceBomb, &set->LeftAbility, &set->RightAbility,
          &set->LeftAbilitySwitch, &set->RightAbilitySwitch}) {
        const Key key = FirstKey(*action);
        if (key != Key::None) Handlers.push_back({{kKeyboard, ConvertKey(key)}, IlluminationMode, color});
    }
}

std::string HighlightHotkeysEffect::ConvertKey(Key key) {
    // The range checks need A to Z, F1 to F12 and both sets of digits to be consecutive in Key.
    const auto within = [key](Key first, Key last) { return key >= first && key <= last; };
    const std::string name = EnumName(key);
    // Here the zone is the enumerator's name in lower case: PageDown becomes "pagedown".
    if (within(Key::A, Key::Z) || within(Key::F1, Key::F12) || std::ranges::count(kKeysUnderTheirOwnName, key) > 0) {
        return ToLower(name);
    }
    // The last character is the digit: Key7 gives "keyboard-7", and Pad7 below gives "keypad-7".
    if (within(Key::Key0, Key::Key9)) return fmt::format("keyboard-{}", name.back());
    if (within(Key::Pad0, Key::Pad9)) return fmt::format("keypad-{}", name.back());
    const auto* entry = std::ranges::find(kZonesOfKeys, key, &std::pair<Key, std::string_view>::first);
    return entry == std::end(kZonesOfKeys) ? "" : std::string(entry->second);
}

MatchStartEffect::MatchStartEffect(std::string name, LightZone zone) {
    Name = std::move(name);
    ColorGradient = {{255, 0, 0}, {255, 255, 255}};
    StaticRate = {5, 3};
    IlluminationMode = IlluminationMode::Percent;
    EventIconId = EventIcon::Health;
    // The handler copies the gradient and the rate, so both have to be set above.
    Handlers.push_back({std::move(zone), IlluminationMode, ColorGradient, StaticRate});
}

// Uses one fixed colour at the rate kOnce instead of a gradient. A name that fails the check ends
// up empty, and BindEvent then refuses the effect.
MatchStartEffect::MatchStartEffect(const std::string& name, LightColor color, LightZone zone) {
    Name = CheckedLightingName(name);
    StaticColorEffect = color;
    StaticRate = kOnce;
    IlluminationMode = IlluminationMode::Percent;
    EventIconId = EventIcon::Health;
    Handlers.push_back({std::move(zone), IlluminationMode, color, StaticRate});
}

}  // namespace fizzwick

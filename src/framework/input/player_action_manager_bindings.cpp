// The stored bindings, and rebinding.

#include "engine/host.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "framework/config/config.h"
#include "framework/input/player_action_manager.h"

namespace fizzwick {
namespace {

// A pad control outside this list ends the capture without being stored.
constexpr std::array kValidGamepadBindings = {PadControl::Action1,     PadControl::Action2,     PadControl::Action3,
                                              PadControl::Action4,     PadControl::LeftBumper,  PadControl::RightBumper,
                                              PadControl::LeftTrigger, PadControl::RightTrigger};

// Two texts are stored for each kind: the bindings in use, and the defaults they are compared with
// and reset to.
std::string_view CurrentKey(bool forKeyboard) {
    return forKeyboard ? "KeyboardBindings" : "GamepadBindings";
}

std::string_view DefaultKey(bool forKeyboard) {
    return forKeyboard ? "DefaultKeyboardBinding" : "DefaultGamepadBinding";
}

void BindDefaults(InputActions& set, bool forKeyboard) {
    forKeyboard ? set.BindKeyboardDefaults() : set.BindGamepadDefaults();
}

bool CanBeBound(InputBinding binding, bool forKeyboard) {
    // Escape is kept for Cancel and Pause, and None means that the input was no key.
    if (forKeyboard) return binding.GetKey() != Key::None && binding.GetKey() != Key::Escape;
    return std::ranges::count(kValidGamepadBindings, binding.GetPadControl()) > 0;
}

/// A new binding is taken from all other actions, but the menus must stay usable.
void RestoreMenuBindings(InputActions& set, bool forKeyboard) {
    if (forKeyboard) {
        set.Submit.Bind(Key::Space);
        set.Cancel.Bind(Key::Escape);
        set.Pause.Bind(Key::Escape);
    } else {
        set.Submit.Bind(PadControl::Action1);
        set.Cancel.Bind(PadControl::Action2);
    }
}

}  // namespace

// Writes the default bindings for each kind that has none yet. A changed version number rewrites
// both kinds, and the player's own bindings are lost with it.
void PlayerActionManager::CreateDefaultBindings() {
    Preferences& preferences = Preferences::Current();
    // The stored version must be read before the next line overwrites it, or no change would be
    // noticed.
    const bool outdated = preferences.GetInt(Config::BindingVersionKey) != Config::CurrentBindingVersion;
    preferences.SetInt(Config::BindingVersionKey, Config::CurrentBindingVersion);
    for (const bool forKeyboard : {true, false}) {
        // With an unchanged version and only the keyboard text stored, the keyboard is skipped and
        // the gamepad texts are written.
        if (!outdated && preferences.Has(CurrentKey(forKeyboard))) continue;
        InputActions set;
        BindDefaults(set, forKeyboard);
        preferences.SetText(CurrentKey(forKeyboard), set.Save());
        // Both keys get the same text, so HasCustomBindings gives false until the player rebinds
        // something.
        preferences.SetText(DefaultKey(forKeyboard), set.Save());
    }
    preferences.Save();
}

std::unique_ptr<InputActions> PlayerActionManager::LoadBindings(bool forKeyboard) {
    auto set = std::make_unique<InputActions>();
    const std::string text = Preferences::Current().GetText(CurrentKey(forKeyboard));
    // Text that is empty or does not load falls back to the built-in defaults, so the caller gets
    // a set in either case.
    if (text.empty() || !set->Load(text)) BindDefaults(*set, forKeyboard);
    return set;
}

PlayerAction* PlayerActionManager::Find(InputActions& set, Actions action) {
    // The shortcuts are consecutive in the enum, so the distance from the first is the index:
    // EmojiShortcut3 is 13, EmojiShortcut1 is 11, which gives element 2. A new enumerator must not
    // be put between them.
    if (action >= Actions::EmojiShortcut1 && action <= Actions::EmojiShortcut8) {
        return set.EmojiShortcuts[static_cast<int>(action) - static_cast<int>(Actions::EmojiShortcut1)];
    }
    switch (action) {
        case Actions::Up: return &set.Up;
        case Actions::Left: return &set.Left;
        case Actions::Down: return &set.Down;
        case Actions::Right: return &set.Right;
        case Actions::Pause: return &set.Pause;
        case Actions::PlaceBomb: return &set.PlaceBomb;
        case Actions::LeftAbility: return &set.LeftAbility;
        case Actions::RightAbility: return &set.RightAbility;
        case Actions::LeftAbilitySwitch: return &set.LeftAbilitySwitch;
        case Actions::RightAbilitySwitch: return &set.RightAbilitySwitch;
        default: return nullptr;
    }
}

bool PlayerActionManager::HasCustomBindings(bool forKeyboard) {
    const Preferences& preferences = Preferences::Current();
    const std::string defaults = preferences.GetText(DefaultKey(forKeyboard));
    // The defaults also serve as the fallback, so a missing text does not count as custom.
    return preferences.GetText(CurrentKey(forKeyboard), defaults) != defaults;
}

void PlayerActionManager::RestoreDefaults(bool forKeyboard) {
    StoreBindings(forKeyboard, Preferences::Current().GetText(DefaultKey(forKeyboard)));
}

// Captures into a private copy of the stored bindings, so the live sets stay untouched until
// StoreBindings passes the result on.
void PlayerActionManager::ListenForBinding(Actions action, bool listenForKeys) {
    // An earlier capture must end first, because its target lies inside the set that the next line
    // destroys.
    BindingCapture::Current().Stop();
    // The set is a member because the target and the callbacks still use it after this method has
    // returned.
    rebindingSet_ = LoadBindings(listenForKeys);
    PlayerAction* target = Find(*rebindingSet_, action);
    if (!target) return LogError("[PlayerActionManager] Unhandled binding action: {}", static_cast<int>(action));

    ListenOptions options{.includeKeys = listenForKeys, .includeControllers = !listenForKeys};
    options.onFound = [listenForKeys](PlayerAction&, InputBinding binding) {
        // Stopping here makes the next line return false, which refuses the binding.
        if (!CanBeBound(binding, listenForKeys)) BindingCapture::Current().Stop();
        return BindingCapture::Current().IsListening();
    };
    options.onAdded = [this, listenForKeys](PlayerAction&, InputBinding) {
        // This comes before Save, so the menu controls are part of the stored text.
        RestoreMenuBindings(*rebindingSet_, listenForKeys);
        StoreBindings(listenForKeys, rebindingSet_->Save());
    };
    // A change of input kind during the capture was recorded without a rebuild, so the sets are
    // brought up to date before anyone hears of the end.
    options.onEnded = [this](PlayerAction&) {
        // The player may have changed hands meanwhile.
        RebuildForCurrentKind();
        BindingEndedEvent.Raise();
    };
    BindingCapture::Current().Listen(*target, std::move(options));
}

// Compares the first binding of each action and ignores further ones. Two unbound actions do not
// count as the same.
bool PlayerActionManager::HaveSameBinding(const PlayerAction& first, const PlayerAction& second) {
    return !first.Bindings().empty() && !second.Bindings().empty() &&
           first.Bindings().front() == second.Bindings().front();
}

void PlayerActionManager::StoreBindings(bool forKeyboard, const std::string& text) {
    Preferences::Current().SetText(CurrentKey(forKeyboard), text);
    Preferences::Current().Save();
    // Reading the text back through LoadBindings means that the live sets receive the defaults if
    // it cannot be loaded.
    const std::string stored = LoadBindings(forKeyboard)->Save();
    for (const auto& set : PlayerActions) {
        // Loading into the existing sets keeps their devices, and pointers to them stay valid.
        // Sets of the other kind are left alone.
        if (set->IsKeyboard() == forKeyboard) set->Load(stored);
    }
    BindingsChangedEvent.Raise(forKeyboard);
}

}  // namespace fizzwick

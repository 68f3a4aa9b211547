#pragma once

// What all hotkeys share: which of a gamepad's buttons are down, and the glyphs that stand for them.

#include <utility>
#include <vector>

#include "engine/render.h"
#include "framework/core/singleton.h"

namespace fizzwick {

class HotKey;
class Label;
enum class BindingSourceType;

enum class HotKeyAction {
    Action1 = -2,
    Action2,
    Action3,
    Action4,
    LeftBumper,
    RightBumper,
    LeftTrigger,
    RightTrigger,
    DPadLeft,
    DPadRight,
    DPadUp,
    DPadDown,
    CommandOne,
    CommandTwo,
    RightStickButton,
    LeftStickButton,
    Plus,
    Minus,
};

/// A family of glyphs.
enum class HotKeyPlatform {
    None,
    GenericController,
    Switch,
    SwitchSingleJoyConLeft,
    SwitchSingleJoyConRight,
    XBox,
    PlayStation,
    TiltFive,
};

class HotKeySystem : public Singleton<HotKeySystem> {
public:
    void RegisterHotKey(HotKey& hotKey);
    void UnregisterHotKey(HotKey& hotKey);

    /// Has every hotkey refresh its glyph.
    void UpdateHotKeys();

    /// None while no gamepad is in use, which switches the hotkeys off.
    HotKeyPlatform currentHotKeyPlatform = HotKeyPlatform::None;

private:
    std::vector<Ref<HotKey>> allHotKeys_;
};

struct HotKeySpritePerAction {
    void Describe(Fields& fields);

    HotKeyAction hotKeyAction{};
    Sprite hotKeySprite;
};

struct HotKeyDefinition {
    void Describe(Fields& fields);

    HotKeyPlatform hotKeyPlatform{};
    std::vector<HotKeySpritePerAction> hotKeySpritePerActions;
};

class HotKeyManager : public SceneSingleton<HotKeyManager> {
public:
    void Describe(Fields& fields) override;

    /// For the current platform; no sprite where it has none.
    Sprite GetHotKeySprite(HotKeyAction action) const;
    std::pair<Sprite, Sprite> GetDoubleActionHotKeySprites(HotKeyAction first, HotKeyAction second) const;

    bool IsHeld(HotKeyAction action) const { return std::ranges::count(pressedHotKeyActions, action) > 0; }

    /// Held in this frame. Action1 and Action2 never are: they belong to the menus.
    std::vector<HotKeyAction> pressedHotKeyActions;

private:
    void OnEnable() override;
    void Sample();
    void ShowPressed() const;
    static void OnActiveInputDeviceChanged(BindingSourceType source);

    std::vector<HotKeyDefinition> hotKeyDefinitions_;
    bool debugModeEnabled_ = false;
    Ref<Label> pressedButtons_;
};

}  // namespace fizzwick

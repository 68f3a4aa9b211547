#pragma once

#include <optional>
#include <vector>

#include "framework/layers/layer.h"
#include "match/input/hot_key_manager.h"

namespace fizzwick {

class Button;
class Image;
class Widget;

/// What triggers a hotkey on one platform.
struct HotKeyActionBehaviour {
    void Describe(Fields& fields);

    HotKeyPlatform hotKeyPlatform = HotKeyPlatform::GenericController;
    /// Both actions together.
    bool doubleAction = false;
    HotKeyAction hotKeyAction{};
    HotKeyAction secondaryHotKeyAction{};
};

/// Lets a gamepad's button press a button of the topmost screen, and shows its glyph. Screens paste it into the button:
///
///     <Use template="templates/input/hot_key" action="Action4"/>
class HotKey : public Component {
public:
    void Describe(Fields& fields) override;

    /// Refreshes the glyph, if the hotkey is in view.
    void UpdateStatus();

    /// Whether a generic gamepad has no way to trigger it.
    bool ShowGenericControllerInfoBox() const;

    bool hotKeyActive = true;

private:
    struct GlyphLayer {
        void Describe(Fields& fields);

        Ref<Node> object;
        Ref<Image> glyph;
        Ref<Image> secondaryGlyph;
    };

    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    bool Initialize();
    std::optional<HotKeyActionBehaviour> BehaviourFor(HotKeyPlatform platform) const;
    std::optional<HotKeyActionBehaviour> CurrentBehaviour() const;
    bool IsTriggered() const;

    /// One action for all platforms but the excluded, in place of the behaviours.
    bool generalSingleAction_ = false;
    HotKeyAction generalHotKeyAction_{};
    std::vector<HotKeyPlatform> excludePlatforms_;
    std::vector<HotKeyActionBehaviour> hotKeyActionBehaviours_;

    bool hasHotkeyButton_ = true;
    Ref<Button> hotKeyButton_;
    /// Otherwise the button only gets the focus.
    bool instantInvoke_ = true;
    bool layerIndependent_ = false;
    /// In place of the screen that it sits in.
    std::optional<Layer> manualLayer_;

    GlyphLayer singleActionHotKeyLayer_;
    GlyphLayer doubleActionHotKeyLayer_;
    Ref<Widget> hotKeyAlpha_;

    std::optional<Layer> hotKeyLayer_;
    bool readyForInput_ = false;
};

}  // namespace fizzwick

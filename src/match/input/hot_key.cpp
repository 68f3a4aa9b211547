/*
 * Turns held gamepad buttons into a click or a focus change on a UI button. The glyph and the
 * trigger both start from the behaviour chosen for the current platform, so what is shown is what
 * is asked for. Each frame the hotkey reads the actions that HotKeyManager has sampled, and fires
 * if its screen is on top and the buttons were let go beforehand. It registers with HotKeySystem
 * once its screen is known, and from then on is told when the platform changes.
 */
#include "match/input/hot_key.h"

#include "framework/framework.h"
#include "framework/layers/layer_config.h"

namespace fizzwick {
namespace {

/// What lies over a screen without taking its input does not count.
Layer TopScreen() {
    // The stack is searched from its first entry, and the first layer that counts is taken as the
    // top.
    for (const Layer layer : UIManager::Instance()->layerStack) {
        if (layer != Layer::ToastNotifications && layer != Layer::DebugStuff && layer != Layer::TouchControls)
            return layer;
    }
    return Layer::None;
}

}  // namespace

void HotKeyActionBehaviour::Describe(Fields& fields) {
    fields.Optional("hotKeyPlatform", hotKeyPlatform);
    fields.Optional("doubleAction", doubleAction);
    fields.Required("hotKeyAction", hotKeyAction);
    fields.Optional("secondaryHotKeyAction", secondaryHotKeyAction);
}

void HotKey::GlyphLayer::Describe(Fields& fields) {
    fields.Optional("object", object);
    fields.Optional("glyph", glyph);
    fields.Optional("secondaryGlyph", secondaryGlyph);
}

void HotKey::Describe(Fields& fields) {
    fields.Optional("hotKeyActive", hotKeyActive);
    fields.Optional("generalSingleAction", generalSingleAction_);
    fields.Optional("generalHotKeyAction", generalHotKeyAction_);
    fields.Optional("excludePlatforms", excludePlatforms_);
    fields.Optional("hotKeyActionBehaviours", hotKeyActionBehaviours_);
    fields.Optional("hasHotkeyButton", hasHotkeyButton_);
    fields.Optional("hotKeyButton", hotKeyButton_);
    fields.Optional("instantInvoke", instantInvoke_);
    fields.Optional("layerIndependent", layerIndependent_);
    fields.Optional("manualLayer", manualLayer_);
    fields.Optional("singleActionHotKeyLayer", singleActionHotKeyLayer_);
    fields.Optional("doubleActionHotKeyLayer", doubleActionHotKeyLayer_);
    fields.Optional("hotKeyAlpha", hotKeyAlpha_);
}

void HotKey::UpdateStatus() {
    if (!GetNode().ActiveInHierarchy()) return;
    // Both are hidden first, so that each early return below leaves no glyph of an earlier
    // platform behind.
    for (const GlyphLayer* layer : {&singleActionHotKeyLayer_, &doubleActionHotKeyLayer_}) {
        if (layer->object) layer->object->SetActive(false);
    }
    const std::optional<HotKeyActionBehaviour> behaviour = CurrentBehaviour();
    if (!behaviour) return;

    const auto [first, second] = HotKeyManager::Instance()->GetDoubleActionHotKeySprites(
        behaviour->hotKeyAction, behaviour->secondaryHotKeyAction);
    const GlyphLayer& layer = behaviour->doubleAction ? doubleActionHotKeyLayer_ : singleActionHotKeyLayer_;
    // A pair with one sprite missing shows nothing, since half of it would name the wrong input.
    if (!layer.object || !first || (behaviour->doubleAction && !second)) return;
    layer.object->SetActive(true);
    layer.glyph->SetSprite(first);
    if (behaviour->doubleAction) layer.secondaryGlyph->SetSprite(second);
}

bool HotKey::ShowGenericControllerInfoBox() const {
    return !generalSingleAction_ && !BehaviourFor(HotKeyPlatform::GenericController);
}

void HotKey::OnEnable() {
    // What is still held from the screen before must not count here.
    readyForInput_ = false;
    UpdateStatus();
}

void HotKey::OnDestroy() {
    HotKeySystem::Instance()->UnregisterHotKey(*this);
}

void HotKey::Update() {
    // Until a layer is known, each frame tries again. Everything below relies on this, because the
    // layer is dereferenced even where a manual layer replaces it.
    if ((!hotKeyLayer_ && !Initialize()) || !hotKeyActive) return;
    if (!hotKeyButton_) {
        if (hasHotkeyButton_) LogError("[HotKey] Missing hotkey button");
        return;
    }
    if (hotKeyAlpha_) hotKeyAlpha_->alpha = hotKeyButton_->IsInteractable() ? 1 : 0;
    if (!hotKeyButton_->IsInteractable()) return;

    const bool nothingHeld = HotKeyManager::Instance()->pressedHotKeyActions.empty();
    const bool onTop = layerIndependent_ || TopScreen() == manualLayer_.value_or(*hotKeyLayer_);
    // Letting go of everything arms the hotkey; something held while another screen is on top
    // disarms it. Something held while this screen is on top changes nothing, so a pair may be
    // pressed one after the other. A button still held as the covering screen closes does not fire
    // until it has been released.
    if (nothingHeld || !onTop) readyForInput_ = nothingHeld;
    if (!readyForInput_ || !IsTriggered()) return;

    // Holding on must not fire again in the next frame.
    readyForInput_ = false;
    instantInvoke_ ? hotKeyButton_->Click() : hotKeyButton_->Select();
}

bool HotKey::Initialize() {
    const Ref<LayerConfig> screen = GetNode().FindInParents<LayerConfig>();
    // Neither case is an error: the caller repeats the attempt in the next frame.
    if (!screen || UIManager::Instance()->Initializing) return false;
    hotKeyLayer_ = LayerEntry::StringToLayer(screen->Name());
    HotKeySystem::Instance()->RegisterHotKey(*this);
    UpdateStatus();
    return true;
}

std::optional<HotKeyActionBehaviour> HotKey::BehaviourFor(HotKeyPlatform platform) const {
    const auto found = std::ranges::find(hotKeyActionBehaviours_, platform, &HotKeyActionBehaviour::hotKeyPlatform);
    return found == hotKeyActionBehaviours_.end() ? std::nullopt : std::optional(*found);
}

std::optional<HotKeyActionBehaviour> HotKey::CurrentBehaviour() const {
    const HotKeyPlatform platform = HotKeySystem::Instance()->currentHotKeyPlatform;
    if (platform == HotKeyPlatform::None) return std::nullopt;
    if (generalSingleAction_) {
        if (std::ranges::count(excludePlatforms_, platform) > 0) return std::nullopt;
        // The double action stays false, so a general action uses the single glyph layer.
        return HotKeyActionBehaviour{.hotKeyAction = generalHotKeyAction_};
    }
    const std::optional<HotKeyActionBehaviour> own = BehaviourFor(platform);
    // A platform without an entry of its own borrows the generic one. On PlayStation that lends
    // just the actions; the sprites are still looked up for PlayStation.
    return own ? own : BehaviourFor(HotKeyPlatform::GenericController);
}

bool HotKey::IsTriggered() const {
    const std::optional<HotKeyActionBehaviour> behaviour = CurrentBehaviour();
    const HotKeyManager& manager = *HotKeyManager::Instance();
    // For a pair both have to be held in the same sample, in whatever order they went down.
    return behaviour && manager.IsHeld(behaviour->hotKeyAction) &&
           (!behaviour->doubleAction || manager.IsHeld(behaviour->secondaryHotKeyAction));
}

}  // namespace fizzwick

/*
 * Turns a click, or the back key standing in for one, into switches of layers, environment and
 * gameplay status. ButtonAction runs SwitchUi at once or through a timer, and SwitchUi ends in
 * SwitchStatus. Update sends the back key through ClickBack to the same button, so both ways in
 * share one path. It does so only if BackCanReach held when LateUpdate last noted it and still
 * holds now.
 */
#include "framework/buttons/open_close_button.h"

#include "engine/input.h"
#include "framework/framework.h"

namespace fizzwick::inline Brackwen::inline Framework {
bool BackWasPressed() {
    const InputDevice* pad = InputDevices::Current().First();
    return RawInput::Current().WasPressed(Key::Escape) || (pad && pad->WasPressed(PadControl::Action2));
}

// The null check must come first, as the other two tests go through the reference.
bool ClickBack(const Ref<Button>& button) {
    if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
    button->Click();
    return true;
}

namespace {

// A field that holds the keyboard reads Escape as its own key, and the screen stays.
bool IsTyping() {
    // Nothing may be selected, and a selected node need not carry a Selectable; both count as not
    // typing.
    const Ref<Node> selected = EventSystem::Current().Selected();
    const Ref<Selectable> control = selected ? selected->Get<Selectable>() : nullptr;
    return control && control->HoldsKeyboard();
}

}  // namespace

// "Show Shop" gives UIAction::Show and Layer::Shop. "Show" alone or three words throw.
OpenCloseButton::LayerAction OpenCloseButton::LayerAction::Parse(std::string_view text) {
    const std::vector<std::string_view> words = SplitWords(text);
    if (words.size() != 2) throw Error("\"{}\" is not an action and a layer, such as \"Show Shop\"", text);
    return {ParseField<UIAction>(words[0]), ParseField<Layer>(words[1])};
}

void OpenCloseButton::Describe(Fields& fields) {
    BaseButton::Describe(fields);
    fields.Optional("ExitGame", ExitGame);
    fields.Optional("BackButtonReacts", BackButtonReacts);
    fields.Optional("deactivateButtonOnLayers", deactivateButtonOnLayers);
    fields.Optional("deactivateButtonOnActiveObjects", deactivateButtonOnActiveObjects);
    fields.Optional("ActionList", ActionList);
    fields.Optional("Animations", Animations);
    fields.Optional("Environment", Environment);
    fields.Optional("UseBlend", UseBlend);
    fields.Optional("Delay", Delay);
    fields.Optional("WaitDelay", WaitDelay);
    fields.Optional("GameplayStatus", GameplayStatus);
    fields.Optional("OrToggleWithStatus", OrToggleWithStatus);
}

void OpenCloseButton::ButtonAction() {
    if (ExitGame) {
        LogError("Game Quit!");
        App::Current().Quit();
    }
    // Without a wait the switches happen inside the click itself; otherwise the timer calls
    // SwitchUi later.
    if (WaitDelay == 0) return SwitchUi();
    SceneTimer::Instance()->Add(WaitDelay, {this, &OpenCloseButton::SwitchUi});
}

void OpenCloseButton::SwitchUi() {
    UIManager& ui = *UIManager::Instance();
    for (const auto& [action, layer] : ActionList) {
        // A layer whose action reads None is skipped with a warning, and the rest of the list
        // still runs.
        if (LayerManager::Instance()->GetAction(layer) == UIAction::None) {
            LogWarning("LayerConfig is NULL!");
        } else if (action != UIAction::None) {
            // A layer already in the wanted state may still be on its way to the other one, as one that closes while
            // the screen under it is back. The click is what the player wants now, so the switch under way is undone.
            if (LayerManager::Instance()->IsAction(layer, action)) ui.CancelQueued(layer);
            ui.Switch(layer, action, Delay);
        }
    }
    for (const AnimationConfig& animation : Animations) animation.Play();
    if (Environment != GameEnvironment::None) ui.Switch(Environment, Delay);
    if (UseBlend) ui.DoBlende();
    SwitchStatus();
}

// With status A and toggle B, a click under A sets B and a click under anything else sets A, so
// repeated clicks alternate. Without a toggle, A stays.
void OpenCloseButton::SwitchStatus() const {
    if (GameplayStatus == GameplayStatus::None) return;
    Events& events = *Events::Instance();
    if (events.GetGameplayStatus() != GameplayStatus) {
        events.SetGameplayStatus(GameplayStatus);
    } else if (OrToggleWithStatus != GameplayStatus::None) {
        events.SetGameplayStatus(OrToggleWithStatus);
    }
}

void OpenCloseButton::Update() {
    // Suppose a dialog closes on this press before this Update runs. BackCanReach is then already
    // true, but backCouldReach_ still holds last frame's false, so the screen beneath stays.
    // OnEnable clears it too, so a button ignores the key until its first LateUpdate.
    if (backCouldReach_ && BackWasPressed() && BackCanReach()) ClickBack(UIButton);
}

// Empty lists block nothing, and null nodes in the second list are ignored.
bool OpenCloseButton::BackCanReach() const {
    const auto isActive = [](const Ref<Node>& object) { return object && object->ActiveInHierarchy(); };
    return BackButtonReacts && !IsTyping() && std::ranges::none_of(deactivateButtonOnLayers, IsShown) &&
           std::ranges::none_of(deactivateButtonOnActiveObjects, isActive);
}

}  // namespace fizzwick::inline Brackwen::inline Framework

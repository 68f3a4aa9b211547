/*
 * Keeps one action set for a single player, or one for each device in local multiplayer, and swaps
 * them as the input in use changes. Creation stores default bindings before the first set is
 * loaded, then listens for changes of input kind and for input updates. Initialized decides the
 * mode: while it is true, neither path touches the sets. LoadSets is the common end of both modes
 * and also hands the first player's actions to the menus.
 */
#include "framework/input/player_action_manager.h"

#include "engine/input.h"
#include "engine/scene.h"

namespace fizzwick {

void PlayerActionManager::OnCreate() {
    SceneSingleton::OnCreate();
    CreateDefaultBindings();
    LoadSets({nullptr});
    Listen(RawInput::Current().OnLastInputTypeChanged, &PlayerActionManager::OnInputTypeChanged);
    Listen(RawInput::Current().OnUpdated, &PlayerActionManager::FollowActivePad);
}

const InputActions* PlayerActionManager::ActionsOf(int localPlayer) const {
    return localPlayer >= 0 && localPlayer < std::ssize(PlayerActions) ? PlayerActions[localPlayer].get() : nullptr;
}

void PlayerActionManager::Initialize(const std::vector<InputDevice*>& inputDevices) {
    Initialized = true;
    LoadSets(inputDevices);
}

void PlayerActionManager::DeInitialize() {
    Initialized = false;
    const bool usesKeys = CurrentBindingSource == BindingSourceType::KeyBindingSource;
    LoadSets({usesKeys ? nullptr : InputDevices::Current().First()});
}

void PlayerActionManager::OnInputTypeChanged(BindingSourceType source) {
    // The new source is stored even when nothing else follows. The sets are rebuilt before the
    // event, so listeners already find the new ones.
    if (std::exchange(CurrentBindingSource, source) == source) return;
    RebuildForCurrentKind();
    ActiveInputDeviceChangedEvent.Raise(source);
    LogInfo("[INPUT] Input Device Changed To: {}", EnumName(source));
}

InputDevice* PlayerActionManager::SinglePlayersPad() const {
    return MainDevice ? MainDevice : InputDevices::Current().Active();
}

/// Picking up another pad is no change of kind, and must not leave a single player without controls.
void PlayerActionManager::FollowActivePad() {
    const InputDevice* active = SinglePlayersPad();
    if (Initialized || !active || PlayerActions.empty() || PlayerActions.front()->IsKeyboard()) return;
    // Changing the device in place keeps the set and its bindings, so no reload is needed.
    PlayerActions.front()->Device = active;
}

void PlayerActionManager::RebuildForCurrentKind() {
    // During a capture the rebuild is skipped; ListenForBinding makes up for it when the capture
    // ends.
    if (Initialized || BindingCapture::Current().IsListening()) return;
    switch (CurrentBindingSource) {
        case BindingSourceType::MouseBindingSource: return;
        case BindingSourceType::KeyBindingSource: return LoadSets({nullptr});
        case BindingSourceType::DeviceBindingSource: return LoadSets({SinglePlayersPad()});
        default:
            LogError("MOUSE DETECTED");
            LoadSets({nullptr});
            PlayerActions.front()->Load("");
    }
}

void PlayerActionManager::LoadSets(const std::vector<InputDevice*>& devices) {
    PlayerActions.clear();
    // A null device selects the keyboard bindings, so {nullptr} gives exactly one keyboard set.
    for (const InputDevice* device : devices) PlayerActions.emplace_back(LoadBindings(!device))->Device = device;
    if (const InputActions* first = ActionsOf(0)) {
        MenuInput::Current().SetActions(first->Submit, first->Cancel, first->Move);
    }
}

}  // namespace fizzwick

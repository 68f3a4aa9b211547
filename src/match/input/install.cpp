/*
 * Registers the component types of match input with the app, in three groups: the actions with
 * touch controls and hotkeys, the navigation of menus, and local multiplayer.
 */
#include "match/input/install.h"

#include "engine/scene.h"
#include "framework/input/player_action_manager.h"
#include "match/input/binding_hint.h"
#include "match/input/hot_key.h"
#include "match/input/local_input.h"
#include "match/input/local_multiplayer/controller.h"
#include "match/input/local_multiplayer/local_player_components.h"
#include "match/input/navigation/pointer_use.h"
#include "match/input/navigation/selection.h"
#include "match/input/pause_manager.h"
#include "match/input/simple_input.h"
#include "match/input/touch_controls.h"

namespace fizzwick {

void InstallMatchInput(App& app) {
    // LocalInput is not in the list: LocalInputInit adds it to a node of its own when a match
    // starts.
    app.Components()
        .Add<PlayerActionManager, LocalInputInit, PauseManager, TouchButton, TouchControls, TouchControlsView, HotKey,
             HotKeyManager, BindingHint, SimpleInput>();
    app.Components()
        .Add<ForceSelectObject, KeyboardSelectableGroup, GraphicRaycasterController, MouseOnly, ToggleByKey,
             ControllerCursor>();
    app.Components().Add<Controller, LocalPlayerAbilityComponent, LocalPlayerReadyComponent>();
}

}  // namespace fizzwick

/*
 * Registers the component types of both tutorials with the app; a further component for their
 * scenes has to be added to the same list.
 */
#include "match/tutorial/install.h"

#include "engine/scene.h"
#include "match/tutorial/interactable_tutorial_view.h"
#include "match/tutorial/tutorial_director.h"
#include "match/tutorial/tutorial_props.h"
#include "match/tutorial/tutorial_view.h"

namespace fizzwick {

void InstallTutorials(App& app) {
    app.Components()
        .Add<TutorialDirector, TutorialView, InteractableTutorialView, WaypointController, TutorialEffectController,
             TutorialAnimationEventReceiver>();
}

}  // namespace fizzwick

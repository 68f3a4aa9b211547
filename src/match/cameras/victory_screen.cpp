/*
 * Covers the steps around the victory scene: binding the winner's animator to a timeline track,
 * switching the environment and ending the match-over view's wait, and triggering the robots'
 * animations. Each component acts by itself, two of them as soon as they are enabled.
 */
#include "match/cameras/victory_screen.h"

#include "engine/animation.h"
#include "engine/scene.h"
#include "framework/layers/ui_manager.h"
#include "match/screens/match_over_view.h"
#include "progression/robot/character_component.h"

namespace fizzwick {

void WinTimelineDirector::Describe(Fields& fields) {
    fields.Required("playableDirector", playableDirector_);
    fields.Required("timelineAsset", timelineAsset_);
    fields.Required("trackName", trackName_);
}

void WinTimelineDirector::SetWinnerObject(Node& winner) {
    if (!timelineAsset_.HasTrack(trackName_)) return;
    playableDirector_->Bind(trackName_, winner.FindInChildren<Animator>(Among::All));
}

void ChangeSceneToVictoryScreen::OnEnable() {
    UIManager::Instance()->Switch(GameEnvironment::VictoryScreen);
    GetView<MatchOverView>(Layer::MatchOverScreen)->End();
}

void VictoryScreen::Describe(Fields& fields) {
    fields.Required("CharacterComponents", CharacterComponents);
}

void VictoryScreen::StartVictoryScene() {
    for (const Ref<CharacterComponent>& robot : CharacterComponents) {
        // The first robot in the list gets Land and the others Applaud. With an empty list the
        // loop body never runs, so `front()` is not asked for.
        robot->Get<Animator>()->SetTrigger(robot == CharacterComponents.front() ? "Land" : "Applaud");
    }
}

}  // namespace fizzwick

/*
 * Lets a client that only watches, or a dead player who stays, choose what the camera follows and
 * hide parts of the HUD. InitSpectator opens the controls on the main camera, and the handlers
 * wired in ListenAsSpectator then switch the target through the CameraDirectorManager.
 * currectSpectated_ holds the robot chosen last, and returning to the main camera clears it. Each
 * change of target first stops the bomb routine, so that a late one cannot take the camera back.
 */
#include "engine/input.h"
#include "framework/framework.h"
#include "framework/session/match_game.h"
#include "framework/widgets/small_components.h"
#include "match/cameras/camera_director_manager.h"
#include "match/hud/in_game_hud_view.h"
#include "match/hud/player_panels.h"
#include "match/session/return_routing.h"
#include "match/views/little_guy.h"

namespace fizzwick {
namespace {

using Simulation::EntityRef;

Ref<CameraDirectorManager> Director() {
    return CameraDirectorManager::Existing();
}

bool IsAlive(Simulation::EntityRefVuzoraVad man) {
    const Simulation::VuzoraVad* robot = CurrentFrame().GetVuzoraVad(man);
    // A robot that is no longer in the frame counts as dead, so old entries of allPlayers_ are
    // simply passed over.
    return robot && !robot->Fields.Deceased;
}

}  // namespace

void InGameHUDView::ListenAsSpectator() {
    // The flags are read at the click, since onShow may set them after this call.
    Listen(leaveButton_->onClick, [this] { ReturnRouting::LeaveFromHud(isSpectator_, isTournamentMatch_); });
    Listen(toggleHUDButton_->onClick, &InGameHUDView::OnToggleHUDButtonClicked);
    Listen(showHUDButton_->onClick, &InGameHUDView::OnToggleHUDButtonClicked);
    Listen(toggleBottomInterfaceButton_->onClick, &InGameHUDView::OnToggleBottomInterfaceButtonClicked);
    Listen(spectateNextPlayerButton_->onClick, &InGameHUDView::OnSpectateNextPlayerButtonClicked);
    Listen(mainCameraButton_->onClick, &InGameHUDView::OnMainCameraButtonClicked);
    Listen(spectateNextButton_->onClick, [this] {
        StopFollowing(spectateNextButton_);
        Director()->SpectateNext();
    });
    Listen(spectatePreviousButton_->onClick, [this] {
        StopFollowing(spectatePreviousButton_);
        Director()->SpectatePrevious();
    });

    Listen(Events::Instance()->OnPlayerActivatedRemoteBomb, [this](const EntityRef& man, const EntityRef& bomb) {
        if (!IsFollowedInRoyale(man)) return;
        spectateBombCoroutine_.Stop();
        spectateBombCoroutine_ = StartRoutine(SpectateBomb(bomb));
    });
    Listen(Events::Instance()->OnPlayerDeactivatedRemoteBomb, [this](const EntityRef& man) {
        if (!IsFollowedInRoyale(man)) return;
        spectateBombCoroutine_.Stop();
        // Back from the bomb to the robot that laid it, which is still the one in
        // currectSpectated_.
        Director()->SetSpectateCameraTarget(man);
    });
}

void InGameHUDView::InitSpectator() {
    becameSpectator_ = true;
    OnMainCameraButtonClicked();

    const GameplayStatus status = Events::Instance()->GetGameplayStatus();
    // A dead player gets no leave button in custom and tournament matches; a client that only
    // watches gets it in every mode.
    const bool mayLeave = isSpectator_ || (status != GameplayStatus::Custom && status != GameplayStatus::Tournament);
    const bool hasCameras = Director()->SpectatorCamCount() > 0;
    spectatorButtons_->SetActive(true);
    toggleBottomInterfaceButton_->GetNode().Parent()->SetActive(true);
    spectateNextButton_->SetActive(hasCameras);
    spectatePreviousButton_->SetActive(hasCameras);
    // The focus stays on the main camera: on Leave, the bomb key that a player is still hammering after a death,
    // which also confirms, would take them out of the match.
    leaveButton_->SetActive(mayLeave);
    // Whoever watches may see everyone's abilities, so a dead player's panels are switched over
    // too.
    for (const Ref<PlayerIngameView>& panel : playerViews_) panel->ReInitialize(true);
}

void InGameHUDView::ReadToggleKeys() {
    const RawInput& input = RawInput::Current();
    if (!input.WasPressed(Key::H)) return;
    OnToggleBottomInterfaceButtonClicked();
    // With either Shift held, H flips the whole HUD as well as the bottom controls. For a living
    // player the first call does nothing, and only the HUD changes.
    if (input.IsHeld(Key::LeftShift) || input.IsHeld(Key::RightShift)) OnToggleHUDButtonClicked();
}

void InGameHUDView::OnToggleBottomInterfaceButtonClicked() {
    if (!becameSpectator_ && !isSpectator_) return;
    bottomElementsEnabled_ = !bottomElementsEnabled_;
    spectatorButtons_->SetActive(bottomElementsEnabled_);
}

void InGameHUDView::OnToggleHUDButtonClicked() {
    // The group's interactable flag serves as the record of whether the HUD is shown; there is no
    // separate field to keep in step.
    ShowContent(!layerContentGroup_->interactable);
}

void InGameHUDView::ShowContent(bool shown) const {
    CanvasGroupExtension::SetShown(*layerContentGroup_, shown);
    showHUDButton_->SetActive(!shown);
    // The focus of a player who is still playing is left alone. A spectator's moves to the button
    // that undoes this step, so that a pad can reach it.
    if (!becameSpectator_ || !IsShown(Layer::InGameHUD)) return;
    Focus(shown ? toggleHUDButton_ : showHUDButton_);
}

void InGameHUDView::OnSpectateNextPlayerButtonClicked() {
    spectateBombCoroutine_.Stop();
    autoSpectateNextPlayer_ = true;
    // Without a living robot the loop below would never end. This also catches an empty list,
    // where the modulo would divide by zero.
    if (std::ranges::none_of(allPlayers_, IsAlive)) return;
    do {
        // Steps before it looks, so the search begins after the current entry and wraps: of four
        // robots, 3 is followed by 0. If only the current one lives, it comes round to that one
        // again.
        currentSpectatedIndex_ = (currentSpectatedIndex_ + 1) % allPlayers_.size();
    } while (!IsAlive(allPlayers_[currentSpectatedIndex_]));

    currectSpectated_ = allPlayers_[currentSpectatedIndex_];
    Director()->SetSpectateCameraTarget(*currectSpectated_);
    LittleGuy::CurrentPredictionTarget() = allPlayers_[currentSpectatedIndex_];
    Focus(spectateNextPlayerButton_);
}

void InGameHUDView::OnMainCameraButtonClicked() {
    StopFollowing(mainCameraButton_);
    currectSpectated_.reset();
    Director()->SetMainCamera();
}

void InGameHUDView::StopFollowing(const Ref<Button>& clicked) {
    spectateBombCoroutine_.Stop();
    autoSpectateNextPlayer_ = false;
    Focus(clicked);
}

bool InGameHUDView::IsFollowedInRoyale(EntityRef man) const {
    // An empty currectSpectated_ equals no robot, so the main camera ignores bombs.
    return currectSpectated_ == man && CurrentFrame().IsBattleRoyale();
}

// The bomb has no view before the next frame.
Routine InGameHUDView::SpectateBomb(EntityRef bomb) {
    co_await NextFrame();
    Director()->SetSpectateCameraTarget(bomb);
}

}  // namespace fizzwick

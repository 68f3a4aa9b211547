/*
 * Opens the pause layer on request and closes it again on continue, on a new round or at the end
 * of the match. Two flags follow the match events: pauseEnabled_ decides whether the layer may
 * open, and playerIsDead_ which way out Leave takes. Opening switches the players' input off, and
 * OnContinueButtonClicked, the shared way to close, switches it on again.
 */
#include "match/screens/pause_view.h"

#include "framework/buttons/open_close_button.h"
#include "framework/framework.h"
#include "framework/session/match_game.h"
#include "match/session/return_routing.h"

namespace fizzwick {

void PauseView::Describe(Fields& fields) {
    fields.Required("continueButton", continueButton_);
    fields.Required("leaveButton", leaveButton_);
    fields.Action("OnCheatButtonClicked", &PauseView::OnCheatButtonClicked);
}

void PauseView::OnEnable() {
    Events& events = *Events::Instance();
    Listen(events.OnPauseGame, &PauseView::Open);
    Listen(events.OnMatchGameStarted, [this] {
        pauseEnabled_ = true;
        playerIsDead_ = false;
    });
    Listen(events.OnMatchGameDestroyed, [this] { pauseEnabled_ = false; });
    Listen(events.OnRoundStart, [this] {
        pauseEnabled_ = true;
        playerIsDead_ = false;
        // Closes a pause screen still open from the round before and gives the input back.
        OnContinueButtonClicked();
    });
    Listen(events.OnPlayerDied, [this] {
        pauseEnabled_ = false;
        playerIsDead_ = true;
    });
    Listen(SimulationEvent<Simulation::EventRoundFinished>(), [this](const Simulation::EventRoundFinished& e) {
        if (!e.GameOver) return;
        pauseEnabled_ = false;
        OnContinueButtonClicked();
    });
    Listen(continueButton_->onClick, OnContinueButtonClicked);
    Listen(leaveButton_->onClick, &PauseView::OnLeaveButtonClicked);
}

void PauseView::Open() const {
    if (!pauseEnabled_ || IsShown(Layer::Pause)) return;
    ShowLayer(Layer::Pause, 0);
    Events::Instance()->FireOnChangedInputEnabled(false);
}

void PauseView::onShow() {
    shownInFrame_ = Time::FrameCount();
    Focus(continueButton_);
}

void PauseView::OnCancel(UiEvent&) {
    // Escape is both the key that pauses and the one that cancels.
    if (Time::FrameCount() > shownInFrame_) ClickBack(continueButton_);
}

// Also runs when no pause was open, at a round start or the match's end, so listeners of
// OnUnpauseGame must cope with an unpause that had no pause before it.
void PauseView::OnContinueButtonClicked() {
    HideLayer(Layer::Pause, 0);
    Events::Instance()->FireOnChangedInputEnabled(true);
    Events::Instance()->FireOnUnpauseGame();
}

void PauseView::OnLeaveButtonClicked() {
    StartRoutine(ReturnRouting::LeaveFromPause(playerIsDead_));
}

void PauseView::OnCheatButtonClicked() {
    ShowLayer(Layer::Cheats);
    HideLayer(Layer::Settings);
}

}  // namespace fizzwick

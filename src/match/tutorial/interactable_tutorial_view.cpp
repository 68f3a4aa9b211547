/*
 * Runs the interactive tutorial as a row of local matches, tied together by the phase number in
 * Config. Begin sets that number to 0 and the gameplay status to Tutorial, then shows the lobby,
 * which starts the match. Events from the rules bring up the hints and, at the end of a phase,
 * move the number on and lead to the buttons. Each button ends the session first, then shows the
 * lobby for another match or returns to the menus.
 */
#include "match/tutorial/interactable_tutorial_view.h"

#include "framework/config/config.h"
#include "framework/framework.h"
#include "match/input/touch_controls.h"
#include "match/session/session_runner.h"

namespace fizzwick {
namespace {

// The listeners set up in OnEnable hear ordinary matches as well, so those that would disturb one
// ask this first.
bool InTutorial() {
    return Events::Instance()->GetGameplayStatus() == GameplayStatus::Tutorial;
}

/// Otherwise Play would lead back into the tutorial.
void ReturnToDefaultMode() {
    Config::Instance()->TutorialPhase = 0;
    Config::Instance()->SetDefaultGameMode(false);
}

void ShowLobbyAfresh() {
    // Hidden first so that a lobby which is already up is really shown anew, as it is the lobby
    // that starts the next match.
    HideLayer(Layer::Lobby, 0);
    ShowLayer(Layer::Lobby, 0);
}

}  // namespace

void InteractableTutorialView::Describe(Fields& fields) {
    buttons_.Describe(fields);
    fields.Required("buttonsLayer", buttonsLayer_);
    fields.Required("phaseFinishedLayer", phaseFinishedLayer_);
    fields.Required("infoLayers", infoLayers_);
    fields.Optional("phaseFinishedDuration", phaseFinishedDuration_);
    fields.Action("Begin", &InteractableTutorialView::Begin);
}

void InteractableTutorialView::Begin() {
    // A screen left open under the choice of mode would come back over the match. It goes at once, or the back key
    // could still reach it while it closes.
    for (const LayerEntry& entry :
         LayerManager::Instance()->GetAllLayersWithAction(UIAction::Show, {Layer::DebugStuff})) {
        HideLayer(entry.Layer, 0);
    }
    Config::Instance()->TutorialPhase = 0;
    Events::Instance()->SetGameplayStatus(GameplayStatus::Tutorial);
    ShowLobbyAfresh();
}

bool InteractableTutorialView::TutorialFinished() {
    const Config& config = *Config::Instance();
    // The number is the phase to play next, counted from 0. With three presets, 2 still has a
    // match to come and 3 means finished.
    return config.TutorialPhase >= std::ssize(config.tutorialPresets);
}

void InteractableTutorialView::HideAll() {
    // Otherwise the delayed part of ShowButtons could still bring the buttons up after everything
    // has been hidden.
    buttonRoutine_.Stop();
    buttonsLayer_->SetActive(false);
    phaseFinishedLayer_->SetActive(false);
    for (const Ref<Node>& panel : infoLayers_) panel->SetActive(false);
}

void InteractableTutorialView::ShowButtons() {
    phaseFinishedLayer_->SetActive(true);
    // The finished panel stands alone for this long. The handle is kept so that HideAll can stop
    // the wait, and TutorialFinished is asked only when it ends, with the phase already moved on.
    buttonRoutine_ = After(phaseFinishedDuration_, [this] {
        buttonsLayer_->SetActive(true);
        buttons_.Offer(TutorialFinished());
    });
}

void InteractableTutorialView::EndGame() {
    SessionRunner::ShutdownAll();
    // The layers go at once, while the session itself is destroyed only at the end of the frame.
    HideLayer(Layer::TouchControls, 0);
    HideLayer(Layer::InteractableTutorial, 0);
}

void InteractableTutorialView::OnEnable() {
    Events& events = *Events::Instance();
    Listen(events.OnMatchSceneLoadDone, &InteractableTutorialView::OnSceneLoadDone);
    Listen(events.OnMatchGameDestroyed, [] { HideLayer(Layer::InteractableTutorial, 0); });
    Listen(events.OnEarlyLeave, [] {
        if (InTutorial()) ReturnToDefaultMode();
    });
    // There is no HUD here to announce the round.
    Listen(SimulationEvent<Simulation::EventRoundStarted>(), [] {
        if (InTutorial()) GetView<TouchControlsView>(Layer::TouchControls)->ActivateTouchControls();
    });
    Listen(SimulationEvent<Simulation::EventShowTutorialInfo>(), &InteractableTutorialView::OnShowTutorialInfo);
    Listen(SimulationEvent<Simulation::EventTutorialPhaseFinished>(),
           &InteractableTutorialView::OnTutorialPhaseFinished);
    Listen(buttons_.next->onClick, &InteractableTutorialView::OnNext);
    Listen(buttons_.again->onClick, &InteractableTutorialView::OnAgain);
    Listen(buttons_.mainMenu->onClick, &InteractableTutorialView::OnMainMenu);
}

void InteractableTutorialView::OnSceneLoadDone() {
    if (InTutorial()) ShowLayer(Layer::InteractableTutorial, 0);
}

void InteractableTutorialView::OnShowTutorialInfo(const Simulation::EventShowTutorialInfo& event) {
    // Types count from 1 and panels from 0: type 1 shows infoLayers_[0] and type 6 the last one.
    // Type 0, a negative type or 7 and above is logged and shows nothing.
    const int type = static_cast<int>(event.InfoType);
    if (type == 0) return LogError("[Tutorial] Triggered invalid tutorial info type.");
    if (type < 0 || type > std::ssize(infoLayers_))
        return LogError("[Tutorial] Unhandled tutorial info type: {}", type);
    // A hint that arrives after the phase has ended is dropped. Hints shown earlier stay up until
    // HideAll.
    if (!phaseFinishedLayer_->ActiveSelf()) infoLayers_[type - 1]->SetActive(true);
}

// When two players both report phase 0, the number becomes 1 each time, where counting would have
// made it 2.
void InteractableTutorialView::OnTutorialPhaseFinished(const Simulation::EventTutorialPhaseFinished& event) {
    // Not counted up: with several local players the rules report the same phase for each.
    Config::Instance()->TutorialPhase = event.Phase + 1;
    GetView<TouchControlsView>(Layer::TouchControls)->DeactivateTouchControls();
    // Also stops the wait begun by an earlier report of the same phase, so a repeated report
    // starts the delay over instead of running two.
    HideAll();
    ShowButtons();
}

void InteractableTutorialView::OnNext() {
    EndGame();
    // The phase was moved on when the last one ended, so if any is left, showing the lobby is
    // enough to play it.
    if (TutorialFinished()) {
        ReturnToDefaultMode();
        UIManager::Instance()->Switch(GameEnvironment::PlayerMenu, 0);
    }
    ShowLobbyAfresh();
}

void InteractableTutorialView::OnAgain() {
    EndGame();
    // The stored number is already that of the next phase: after phase 1 it holds 2, and one step
    // back plays 1 again.
    --Config::Instance()->TutorialPhase;
    ShowLobbyAfresh();
}

void InteractableTutorialView::OnMainMenu() {
    EndGame();
    ReturnToDefaultMode();
    UIManager::Instance()->Switch(GameEnvironment::PlayerMenu, 0);
    ShowLayer(Layer::Main, 0);
}

}  // namespace fizzwick

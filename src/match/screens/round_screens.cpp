/*
 * Handles what players see between a robot's death and the next round. YouDiedView reacts to each
 * death of a local human's robot, works out its rank and shows its layer once no such robot is
 * left alive. RoundOverView reacts to a finished round that did not end the match: a routine hides
 * the HUD, shows the result with the ladder, counts down and brings the HUD back. That routine is
 * stopped when the game is destroyed.
 */
#include "match/screens/round_screens.h"

#include "framework/buttons/open_close_button.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/net/room_properties.h"
#include "match/cameras/camera_director_manager.h"
#include "match/hud/in_game_hud_view.h"
#include "match/hud/robot_info.h"
#include "match/session/match_game.h"
#include "match/session/match_room.h"
#include "match/session/return_routing.h"
#include "progression/results/ladder_view.h"

namespace fizzwick {
namespace {

using Simulation::Frame;
using Simulation::VuzoraVad;

// With the default resultDelay_ of 2, the next round's camera starts 7 seconds after the round has
// finished.
constexpr int kCountdownSeconds = 5;

bool IsLocalHuman(const VuzoraVad& robot) {
    return IsLocalPlayer(robot.Player()) && !robot.Fields.isAI;
}

}  // namespace

void SwitchHud(bool shown) {
    // The layer is chosen by the status at the time of the call, so a hide matches the earlier
    // show only while the status stays the same.
    const bool local = Events::Instance()->GetGameplayStatus() == GameplayStatus::Local;
    UIManager::Instance()->Switch(local ? Layer::InGameHUDLocal : Layer::InGameHUD,
                                  shown ? UIAction::Show : UIAction::Hide, 0);
}

void YouDiedView::Describe(Fields& fields) {
    fields.Required("rankText", rankText_);
    fields.Required("killsText", killsText_);
    fields.Required("okButton", okButton_);
    fields.Required("spectateButton", spectateButton_);
}

void YouDiedView::OnEnable() {
    Listen(SimulationEvent<Simulation::EventVuzoraVadDeceased>(), &YouDiedView::OnVuzoravadDeceased);
    Listen(Events::Instance()->OnMatchGameDestroyed, [] {
        if (IsShown(Layer::YouDied)) HideLayer(Layer::YouDied, 0);
    });
    Listen(Events::Instance()->OnUnpauseGame, [this] {
        // Takes the focus that onShow left alone if the pause screen lay on top at the time.
        if (IsShown(Layer::YouDied)) Focus(spectateButton_);
    });
    Listen(okButton_->onClick, &YouDiedView::OnOkButtonClicked);
    Listen(spectateButton_->onClick, OnSpectateButtonClicked);
}

void YouDiedView::onShow() {
    const GameplayStatus status = Events::Instance()->GetGameplayStatus();
    // In custom and tournament matches the only button offered is the one to watch.
    okButton_->SetActive(status != GameplayStatus::Custom && status != GameplayStatus::Tournament);
    if (!IsShown(Layer::Pause)) Focus(spectateButton_);
}

void YouDiedView::OnCancel(UiEvent&) {
    ClickBack(okButton_);
}

void YouDiedView::OnVuzoravadDeceased(const Simulation::EventVuzoraVadDeceased& e) const {
    const Frame& frame = CurrentFrame();
    const VuzoraVad* dead = frame.GetVuzoraVad(e.Man);
    // Bots, remote players, spectators and replays are left out, so none of them triggers the
    // game-over event or this screen.
    if (!dead || !IsLocalHuman(*dead) || RoomOfMatch().IsSpectator() || IsReplayRunning()) return;
    Events::Instance()->FireOnGameOver();
    RoomOfMatch().ClearLastMatchData();

    // The rank is the number of players less the others already dead. With 4 players and one other
    // dead it is 4 - 1 = 3, shown as "3/4"; for the last one standing it would be 1. The robot
    // that just died is skipped, so its own flag does not matter.
    int rank = frame.GetPlayerCount();
    bool anyLocalAlive = false;
    for (const VuzoraVad& other : frame.GetAllVeriziVod()) {
        if (&other == dead) continue;
        rank -= other.Fields.Deceased;
        anyLocalAlive |= IsLocalHuman(other) && !other.Fields.Deceased;
    }
    const int kills = frame.Global().ScoreContainer.Data(dead->Player()).KillCount;
    rankText_->SetText(fmt::format("{}/{}", rank, frame.GetPlayerCount()));
    killsText_->SetText(std::to_string(kills));
    // Waits for the last local human, so players sharing the device do not lose sight of a robot
    // still in play. Local bots do not hold it back.
    if (!anyLocalAlive) ShowLayer(Layer::YouDied, 0);
    Events::Instance()->FireOnPlayerDied(rank, kills);
}

void YouDiedView::OnSpectateButtonClicked() {
    HideLayer(Layer::YouDied, 0);
    GetView<InGameHUDView>(Layer::InGameHUD)->InitSpectator();
}

void YouDiedView::OnOkButtonClicked() {
    // In a tournament room, confirming means watching on, not leaving.
    if (RoomProperties::IsInTournamentRoom()) return OnSpectateButtonClicked();
    StartRoutine(ReturnRouting::LeaveFromDeathScreen());
}

void RoundOverView::Describe(Fields& fields) {
    fields.Required("RoundCounterText", roundCounterText_);
    fields.Required("StartCounterText", startCounterText_);
    fields.Required("winnerName", winnerName_);
    fields.Required("RoundWinnerText", roundWinnerText_);
    fields.Required("DrawText", drawText_);
    fields.Optional("ResultDelay", resultDelay_);
}

void RoundOverView::OnEnable() {
    Listen(SimulationEvent<Simulation::EventRoundFinished>(), &RoundOverView::OnRoundFinished);
    Listen(Events::Instance()->OnMatchGameDestroyed, [this] {
        // Otherwise the countdown would run on without a game and reach for the HUD and the
        // camera.
        StopAllRoutines();
        HideLayer(Layer::ResultScreen);
    });
}

void RoundOverView::OnRoundFinished(const Simulation::EventRoundFinished& e) {
    // The last round belongs to MatchOverView.
    if (e.GameOver) return;
    HideLayer(Layer::YouDied, 0);
    // Leaves a single countdown to write to the label and switch the layers.
    StopAllRoutines();
    // The round number is read now because Run shows it only after a delay, when the frame may
    // have moved on.
    StartRoutine(Run(e, CurrentFrame().Global().RoundCount));
}

// The event is taken by value since the routine outlives the handler that received it.
Routine RoundOverView::Run(Simulation::EventRoundFinished e, int round) {
    SwitchHud(false);
    co_await Seconds(resultDelay_);
    ShowResult(e, round);

    // Against one deadline, so that the frames lost at each second do not add up and delay the round's countdown.
    const double end = Time::Now() + kCountdownSeconds;
    for (int counter = kCountdownSeconds; counter > 0; --counter) {
        startCounterText_->Compose(
            [counter] { return ScriptLocalization::Menu_ResultScreen::NextMatchCounterText("{TIMER}", counter); });
        // With 5 on show, this waits until 4 seconds or less remain, and with 1 until none remain.
        // A late frame thus shortens the next number instead of moving the end.
        co_await Until([end, counter] { return end - Time::Now() <= counter - 1; });
    }
    HideLayer(Layer::ResultScreen, 0);
    SwitchHud(true);
    CameraDirectorManager::Existing()->SetRoundStart();
}

void RoundOverView::ShowResult(const Simulation::EventRoundFinished& e, int round) const {
    // A winner that is not valid counts as a draw too, so exactly one of the two texts shows.
    const bool won = !e.Draw && e.Winner.IsValid();
    roundWinnerText_->SetActive(won);
    winnerName_->SetActive(won);
    drawText_->SetActive(!won);
    // A bot's record is named "Bot"; the name on the ladder is the one given to its robot.
    if (won) {
        const Simulation::Frame& frame = CurrentFrame();
        const Simulation::VuzoraVad* robot = frame.FindBomberOf(e.Winner);
        winnerName_->SetText(robot ? NameOf(frame, *robot) : RecordOf(frame, e.Winner).BotName);
    }
    roundCounterText_->Compose([round] { return ScriptLocalization::Menu_ResultScreen::Headline("{COUNT}", round); });
    ShowLayer(Layer::ResultScreen, 0);
    Get<LadderView>()->GenerateLadder(e);
}

}  // namespace fizzwick

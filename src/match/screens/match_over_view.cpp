/*
 * Closes the match when a round-finished event says the game is over: the winner is named, the
 * ladder and podium are filled and a tournament result is collected while the session still runs.
 * The session then ends through End, or through EndInDraw when no winner was found. ShutDown saves
 * the replay bytes before it leaves the session, and Submit waits for the session to be gone
 * before it sends them. The flags set in the event handler steer these later steps and the way
 * back to the menu.
 */
#include "match/screens/match_over_view.h"

#include "backend/integrations/analytics/analytics_event_manager.h"
#include "backend/play_fab_manager.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "match/cameras/victory_screen.h"
#include "match/hud/robot_info.h"
#include "match/screens/round_screens.h"
#include "match/screens/tournament_result.h"
#include "match/session/local_runtime_player_manager.h"
#include "match/session/match_room.h"
#include "match/session/return_routing.h"
#include "match/session/session_runner.h"
#include "progression/results/ladder_view.h"
#include "progression/robot/character_component.h"
#include "services/tournaments/spindrel_client.h"

namespace fizzwick {
namespace {

/// Any index will do. Null for an empty list.
template <class T>
const T* AtWrapped(const std::vector<T>& list, int index) {
    // The remainder of a negative index is negative, so the size is added and the remainder taken
    // again. With 5 colours, index 7 gives 2, and index -1 gives -1, then 4. The size has to be
    // signed for this, hence ssize.
    const auto size = std::ssize(list);
    return size > 0 ? &list[(index % size + size) % size] : nullptr;
}

/// A robot without a look of its own is the default one, in the colours with its index.
std::string LookOf(const LadderItemView& row) {
    if (!row.CharacterConfig.empty()) return row.CharacterConfig;
    Character look = CharacterDataManager::LoadCharacter("");
    const BotBaseColor* base = AtWrapped(Config::Instance()->botBaseColors, row.Color);
    const BotEmissionColor* emission = AtWrapped(Config::Instance()->botEmissionColors, row.Color);
    // Both colours are needed. If either list is empty, the default look keeps the colours it was
    // loaded with.
    if (base && emission) look.SetColor(*base, *emission);
    return look.ToString();
}

// False without a game, a local player or a record. The answer is stored at each round start
// because BackToMenu needs it after the game has been stopped, when there may be no frame left to
// read.
bool FirstLocalPlayerWatches() {
    const MatchGame* game = RunningGame();
    if (!game || game->LocalPlayers().empty()) return false;
    const RuntimePlayer* record = game->Current().GetPlayerData(game->LocalPlayers().front());
    return record && record->Spectator;
}

}  // namespace

void MatchOverView::Describe(Fields& fields) {
    fields.Required("victoryScreen", victoryScreen_);
    fields.Required("Rematch", rematch_);
    fields.Required("Leave", leave_);
    fields.Required("winnerName", winnerName_);
}

void MatchOverView::OnEnable() {
    Listen(SimulationEvent<Simulation::EventRoundFinished>(), &MatchOverView::OnRoundFinished);
    Listen(Events::Instance()->OnRoundStart, [this] { isSpectator_ = FirstLocalPlayerWatches(); });
    Listen(Events::Instance()->OnMatchGameDestroyed, &MatchOverView::OnGameDestroyed);
    Listen(leave_->onClick, &MatchOverView::BackToMenu);
    Listen(rematch_->onClick, DoRematch);
}

void MatchOverView::OnRoundFinished(const Simulation::EventRoundFinished& e) {
    // Earlier rounds belong to RoundOverView, which makes the opposite test.
    if (!e.GameOver) return;
    HideLayer(Layer::YouDied, 0);
    RoomOfMatch().ClearLastMatchData();
    SwitchHud(false);
    Events::Instance()->FireOnGameOver();

    // Null for an invalid winner and also for a valid one whose robot is not found. Both cases end
    // in EndInDraw below.
    const Simulation::VuzoraVad* winner = e.Winner.IsValid() ? CurrentFrame().FindBomberOf(e.Winner) : nullptr;
    if (winner) winnerName_->SetText(NameOf(CurrentFrame(), *winner));
    // Has to come before DressPodium and EndInDraw, which read the rows that this makes.
    Get<LadderView>()->GenerateLadder(e);
    DressPodium();

    leave_->SetInteractable(true);
    rematch_->SetActive(true);
    // The values of the match before are reset ahead of ReportTournamentMatch, which may set the
    // flag again, hide Rematch and block Leave. EndInDraw comes last because it reads that flag.
    isTournamentMatch_ = false;
    isReplay_ = IsReplayRunning();
    lastReplayData_.clear();
    matchEndData_ = AnalyticsHelper::GetMachEndData();
    RoomOfMatch().RememberRoomForRematch();
    ReportTournamentMatch(e);
    if (!winner) EndInDraw();
}

void MatchOverView::DressPodium() const {
    const std::vector<Ref<LadderItemView>>& rows = Get<LadderView>()->LadderList();
    for (size_t place = 0; const Ref<CharacterComponent>& rig : victoryScreen_->CharacterComponents) {
        // Rigs without a row are reset, so nobody from an earlier match stays on the podium: with
        // 2 rows and 3 rigs, the third is cleared.
        place < rows.size() ? rig->LoadCharacter(LookOf(*rows[place])) : rig->ResetCharacter();
        ++place;
    }
}

void MatchOverView::EndInDraw() {
    LogInfo("match end draw");
    // A tournament draw still shows a name, that of the ladder's first row, so the ladder must not
    // be empty: at(0) throws if it is. Other draws skip this screen and go straight back.
    if (isTournamentMatch_ || Events::Instance()->GetGameplayStatus() == GameplayStatus::Tournament) {
        winnerName_->SetText(Get<LadderView>()->LadderList().at(0)->PlayerName);
        UIManager::Instance()->Switch(GameEnvironment::PlayerMenu);
        End();
    } else {
        StopGame();
        BackToMenu();
    }
}

void MatchOverView::ReportTournamentMatch(const Simulation::EventRoundFinished& e) {
    std::optional<services::GameSession> session = TournamentResultOf(e.ScoreContainer);
    if (!session) return;
    isTournamentMatch_ = true;
    rematch_->SetActive(false);

    const int64_t ownId = AppState<services::SpindrelManager>().Client.User.UserId;
    // A local user who is not among the placed ones submits nothing, and Leave stays usable.
    if (!std::ranges::count(session->Users, ownId, &services::GameSession::User::UserId)) return;
    // Leave stays blocked until Submit is through, so the player cannot walk out before the result
    // is sent.
    leave_->SetInteractable(false);
    // On an object whose routines outlast the session.
    TournamentOfMatch().StartLastingRoutine(Submit(this, std::move(*session)));
}

// The view and the session are taken by value because the routine runs on long after its caller
// has returned.
Routine MatchOverView::Submit(Ref<MatchOverView> view, services::GameSession session) {
    // ShutDown stores the replay before it leaves the session, so once the runner is gone the
    // bytes are there. They stay empty for a spectator.
    co_await Until([] { return !SessionRunner::Default(); });
    if (!view->lastReplayData_.empty()) {
        LogInfo("[TOURNAMENT-SDK] Exported replay has byte count:{}", view->lastReplayData_.size());
    }
    const auto submission =
        AppState<services::SpindrelManager>().Client.SubmitGameSession(std::move(session), view->lastReplayData_);
    co_await Until([&] { return submission.IsDone(); });
    // A failure is only logged. Leave is released either way, or the player would be stuck on this
    // screen.
    if (submission.HasError()) LogError("[TOURNAMENT-SDK] Could not submit the result: {}", submission.ErrorMessage());
    LogInfo("Now interactable");
    view->leave_->SetInteractable(true);
}

void MatchOverView::End() {
    StopGame();
    if (!PlayFabManager::Instance()->IsOfflineMode) return ShowLayer(Layer::MatchOverScreen);
    ShowLayer(Layer::Main, 0);
    UIManager::Instance()->Switch(GameEnvironment::PlayerMenu);
}

void MatchOverView::StopGame() {
    StartRoutine(ShutDown());
    SwitchHud(false);
}

Routine MatchOverView::ShutDown() {
    // EndInDraw gets here from within the round-finished event, so waiting a frame leaves the game
    // running for that event's other listeners.
    co_await NextFrame();
    const MatchGame* game = RunningGame();
    if (game && isTournamentMatch_ && !isReplay_ && !RoomOfMatch().IsSpectator()) {
        lastReplayData_ = game->RecordedReplay().ToBson();
    }
    ReturnRouting::LeaveSession();
}

void MatchOverView::OnGameDestroyed() {
    StopAllRoutines();
    if (const Ref<LocalRuntimePlayerManager> manager = LocalRuntimePlayerManager::Existing()) {
        for (auto& [index, player] : manager->Players) player.Ready = false;
    }
}

void MatchOverView::onShow() {
    Focus(leave_);
    // The exchange empties the stored data, so showing the screen again does not send the event
    // twice.
    if (const auto data = std::exchange(matchEndData_, {})) {
        AnalyticsEventManager::Instance()->SendEvent(MatchEndEvent(*data));
    }
}

void MatchOverView::onHide() {
    if (std::exchange(maxLevelReached_, false)) PlayFabManager::Instance()->GetSeasonData();
}

void MatchOverView::BackToMenu() {
    const PlayFabManager& backend = *PlayFabManager::Instance();
    // Set before the layer is hidden, because onHide reads it and clears it. A hide through
    // DoRematch leaves it untouched.
    maxLevelReached_ = backend.Progress.CurrentLevel >= backend.Data.XPBalancing.MaxLevel();
    HideLayer(Layer::MatchOverScreen);
    ReturnRouting::LeaveFromMatchOver(isTournamentMatch_, isReplay_ || isSpectator_);
}

// The screen shows only once End has stopped the game.
void MatchOverView::DoRematch() {
    HideLayer(Layer::MatchOverScreen, 0);
    RoomOfMatch().SetupRematch();
}

}  // namespace fizzwick

/*
 * Runs the layer of a tournament hub and plays back the games of its matches. Initialize passes
 * the tournament to the hub screen, onShow decides whether the next match is to be joined by
 * itself, and onHide puts that and the timeline back. A replay goes through a routine that loads
 * the match's sessions, downloads one and reads it, and then to StartReplay, which starts a
 * session and leaves this layer. The flag watchingReplay_ carries over from there to the onShow
 * that follows the match-over screen.
 */
#include "tournaments/hub/tournament_hub_view.h"

#include "backend/integrations/analytics/analytics_event_manager.h"
#include "backend/integrations/analytics/analytics_events.h"
#include "backend/play_fab_manager.h"
#include "base/sorting.h"
#include "framework/buttons/open_close_button.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/overlays/info_box_manager.h"
#include "framework/overlays/toast_notifications_manager.h"
#include "framework/widgets/addressable_manager.h"
#include "match/session/session_runner.h"
#include "tournaments/hub/tournament_hub_screen.h"

namespace fizzwick {

namespace {

/// None unless it is whole: the bytes are another player's upload.
std::optional<lockstep::Replay> ReadReplay(const services::GameSession& session) {
    // Only the first submission is read, whatever number there are.
    if (session.Replay.UserSubmissions.empty()) return std::nullopt;
    try {
        lockstep::Replay replay = lockstep::Replay::FromBson(session.Replay.UserSubmissions.front().Data);
        // The result is dropped on purpose: parsing the config here makes a broken one end in the
        // catch below, before any session is started with it.
        Simulation::RuntimeConfig::FromByteArray(replay.runtimeConfig);
        return replay;
    } catch (const Error& error) {
        LogWarning("The replay of game {} cannot be read: {}", session.Id, error.what());
        return std::nullopt;
    }
}

void ShowReplayNotFound() {
    InfoBoxManager& box = *InfoBoxManager::Instance();
    box.ShowGeneric(ScriptLocalization::Shared::ReplayText, ScriptLocalization::InfoBox::ReplayNotFound, {}, {},
                    InfoBoxManager::JustClose());
    box.SetButtonTexts("", "", ScriptLocalization::Shared::OkayText);
}

}  // namespace

void TournamentHubView::Describe(Fields& fields) {
    fields.Required("tournamentHubScreen", tournamentHubScreen_);
    fields.Required("tournamentTimeLineContainer", tournamentTimeLineContainer_);
    fields.Required("tournamentTimeLineActionBar", tournamentTimeLineActionBar_);
    fields.Required("backButton", backButton_);
    fields.Required("ticketText", ticketText_);
    fields.Action("DisableAutoJoinMatch", &TournamentHubView::DisableAutoJoinMatch);
    fields.Action("WatchTournamentMatchReplay", &TournamentHubView::WatchTournamentMatchReplay);
    fields.Action("WatchTournamentMatchReplayWithId", &TournamentHubView::WatchTournamentMatchReplayWithId);

    // A prize or a fee that came back is the server's doing, which only the hub hears of.
    fields.Action("ReloadInventory", [] { PlayFabManager::Instance()->GetPlayerInventory(); });
}

void TournamentHubView::OnStart() {
    Listen(Events::Instance()->OnInventoryUpdate, &TournamentHubView::OnInventoryUpdated);
}

void TournamentHubView::OnInventoryUpdated() {
    ticketText_->SetText(std::to_string(PlayFabManager::Instance()->Inventory.CurrencyTournamentTickets));
}

void TournamentHubView::Initialize(int64_t tournamentId) {
    LogInfo("Tournament is null: {}", FindTournament(tournamentId) ? "False" : "True");
    // Also for a tournament that is not known: the hub must not show the one that was open before in its place.
    tournamentHubScreen_->Initialize(tournamentId);
}

void TournamentHubView::onShow() {
    AnalyticsEventManager::Instance()->SendEvent(OpenTournamentEvent());
    const bool afterGame = UIManager::Instance()->lastClosedLayer == Layer::MatchOverScreen;
    // The exchange runs only after a game, because && stops early. Back from a real game the flag
    // is false, so joining is switched on. Back from a replay it is true, so joining is left alone
    // and the flag is cleared, and the next real game counts again.
    if (afterGame && !std::exchange(watchingReplay_, false)) AutoJoinNextMatch = true;
    AddressableManager::Instance()->UnloadUnusedAssetsIfNeeded();
}

void TournamentHubView::onHide() {
    // The timeline's parts are switched on again, so that the next showing starts with them
    // whatever was hidden this time.
    tournamentTimeLineContainer_->SetActive(true);
    tournamentTimeLineActionBar_->SetActive(true);
    AutoJoinNextMatch = false;
    // Ends a fetch that is still under way, so that its replay does not start once the player has
    // left the hub.
    replay_.Stop();
}

void TournamentHubView::StartReplay(lockstep::Replay replay) {
    // Has to be set before the game runs, as the next onShow after the match-over screen reads it
    // to tell a replay from a game.
    watchingReplay_ = true;
    HideLayer(Layer::InfoBox, 0);
    LogInfo("Starting simulation");
    // Read before SetDefaultGameMode and written back after it, so that whatever the call does to
    // the status does not last.
    const GameplayStatus status = Events::Instance()->GetGameplayStatus();
    Config::Instance()->SetDefaultGameMode(false);
    Events::Instance()->SetGameplayStatus(status);

    lockstep::StartParameters start = lockstep::StartParameters::ForReplay(std::move(replay));
    start.clientId = "LOCALREPLAY";
    SessionRunner::StartGame(std::move(start));
    HideLayer(Layer::TournamentHub);
    UIManager::Instance()->Switch(GameEnvironment::Default);
}

void TournamentHubView::OnCancel(UiEvent&) {
    ClickBack(backButton_);
}

// One replay at a time, and none during a match: a second session would be started over the one that runs.
void TournamentHubView::WatchTournamentMatchReplayWithId(const TournamentMatchPtr& match, int replayId) {
    // The first check covers a replay that is still being fetched, the second a session that
    // already exists.
    if (!replay_.IsRunning() && !SessionRunner::Default())
        replay_ = StartRoutine(WatchTournamentMatchReplayRoutine(match, replayId));
}

// The match is taken by value because the routine outlives the call that starts it; a reference
// parameter could dangle after the first co_await.
Routine TournamentHubView::WatchTournamentMatchReplayRoutine(TournamentMatchPtr match, int replayId) {
    LogInfo("Loading match game sessions");
    ToastNotificationsManager::Instance()->ShowInfo(ScriptLocalization::InfoBox::GettingMatchSessions);
    co_await Done(Spindrel().Client.LoadTournamentMatchGameSessions(match));

    // The copy is sorted, so the match's own list keeps its order. The id counts in order of play:
    // for games played at 12:40, 12:00 and 12:20, id 1 means the one at 12:20. Games with equal
    // dates keep the order they came in.
    std::vector<services::GameSessionPtr> games = match->GameSessions;
    StableSortBy(games, [](const services::GameSessionPtr& game) { return game->PlayDate; });
    std::optional<lockstep::Replay> replay;
    // The range is checked before the index is used. An id of -1, one past the last game, or a
    // game whose replay is not Ready leaves the replay empty, and the player gets the not-found
    // box.
    if (replayId >= 0 && replayId < std::ssize(games) &&
        games[replayId]->Replay.Status == services::ReplayStatus::Ready) {
        LogInfo("Downloading gamesession replay");
        ToastNotificationsManager::Instance()->ShowInfo(ScriptLocalization::InfoBox::DownloadingSessionReplay);
        co_await Done(Spindrel().Client.DownloadGameSessionReplay(games[replayId]));
        // Reads the session that was handed to the download, which is where the data is expected
        // to have arrived.
        replay = ReadReplay(*games[replayId]);
    }
    replay ? StartReplay(std::move(*replay)) : ShowReplayNotFound();
}

}  // namespace fizzwick

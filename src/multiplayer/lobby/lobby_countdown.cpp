// LobbyView's timers, and the last seconds before a match.

#include <limits>

#include "backend/play_fab_manager.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "frontend/script_localization.h"
#include "multiplayer/lobby/bots_slot_manager.h"
#include "multiplayer/lobby/lobby_view.h"
#include "multiplayer/rooms/room_manager.h"

namespace fizzwick {
namespace {

constexpr int kStartDelay = 3;
constexpr int kRankedStartDelay = 10;
constexpr std::string_view kSearchingText = "Searching for players... ({TIME})";

bool IsRanked() {
    return Events::Instance()->GetGameplayStatus() == GameplayStatus::Ranked;
}

// Battle royale takes its own time even when that is zero. Other modes fall back to the local
// configuration when the downloaded value is 0.
int LobbyTime() {
    const services::ExternalConfig& times = PlayFabManager::Instance()->Data.Config;
    if (Config::Instance()->CurrentGameMode() == GameMode::BattleRoyale) return times.RoyaleLobbyTime;
    return times.MaxWaitTime != 0 ? times.MaxWaitTime : Config::Instance()->MaxWaitTime;
}

}  // namespace

void LobbyView::StartTimer() {
    timerText_ = IsRanked() ? std::string(kSearchingText) : ScriptLocalization::Shared::GameStartsInText();
    additionalTime_ = IsRanked() ? 0 : kStartDelay;
    // A lobby time of 20 gives 23 in total: CountDown shows 23 down to 4, and MatchStart goes on
    // from 3. Ranked counts up from 1 instead.
    currentTime_ = IsRanked() ? 1 : LobbyTime();
    if (currentTime_ == 0) LogWarning("[Lobby] RoyaleLobbyTime is zero!");
    currentTime_ += additionalTime_;
    // Both counting routines change currentTime_, so the old one has to stop before another
    // starts.
    timerCoroutine_.Stop();
    timerCoroutine_ = StartRoutine(IsRanked() ? CountUp() : CountDown());
}

Routine LobbyView::CountDown() {
    // With a lobby time of zero the loop never runs, and the match start begins at once.
    while (currentTime_ > additionalTime_) {
        ShowTime(currentTime_--);
        co_await Seconds(1);
    }
    BeginMatchStart();
}

// Only a full room ends it.
Routine LobbyView::CountUp() {
    // The bound keeps the increment from overflowing.
    while (currentTime_ < std::numeric_limits<int>::max() - 1) {
        ShowTime(currentTime_++);
        co_await Seconds(1);
    }
}

void LobbyView::ShowTime(int seconds) {
    countdownText_->SetText(ReplaceAll(timerText_, "{TIME}", std::to_string(seconds)));
}

void LobbyView::BeginMatchStart() {
    timerCoroutine_.Stop();
    // A second call during a running start drops that one and begins again with the full delay.
    matchStartCoroutine_.Stop();
    matchStartCoroutine_ = StartRoutine(MatchStart());
}

Routine LobbyView::MatchStart() {
    const int delay = IsRanked() ? kRankedStartDelay : kStartDelay;
    timerText_ = ScriptLocalization::Shared::GameStartsInText();
    currentTime_ = delay;
    backButton_->SetActive(!IsRanked());
    waitingForPlayers_->SetActive(false);
    if (Realtime().IsMaster()) CloseRoomForMatch();
    ShowTime(currentTime_);
    // The number stands still while the bots come in, about one second in all, and the loop below
    // then starts from the same number. Ranked matches get no bots.
    if (!IsRanked()) co_await FillPodiumsWithBots();
    searchingForOpponents_->SetActive(false);

    for (; currentTime_ > 0; --currentTime_) {
        ShowTime(currentTime_);
        co_await Seconds(1);
    }

    // Checked before the layer is hidden, so a refused start still goes back from the lobby.
    if (!RoomManager::Instance()->StartMatch()) co_return Back();
    layerActive_ = false;
    HideLayer(Layer::Lobby);
    UIManager::Instance()->Switch(GameEnvironment::Default);
    customTimeoutCoroutine_.Stop();
    // Emptied before ExpectPlayersAgain adds to it, so that the list holds just the players of
    // this match.
    expectedUsers_.clear();
    if (IsCustomMatch()) ExpectPlayersAgain();
}

void LobbyView::CloseRoomForMatch() {
    LogInfo("closing room...");
    RoomManager::Instance()->CloseRoom();
    Realtime().ChangeRoomSettings({.open = false, .visible = false});
}

// Every client shows the same ones, as their numbers come with the room's configuration.
Routine LobbyView::FillPodiumsWithBots() {
    const int playerCount = static_cast<int>(RoomManager::Instance()->GetAllPlayerProperties().size());
    const int bots = RoomManager::Instance()->GetSlotsLeft();
    const std::optional<RuntimeConfig>& config = Config::Instance()->CurrentRuntimeConfig;
    const std::vector<int32_t> numbers = config ? config->BotRandomNumbers : std::vector<int32_t>{};
    // The first numbers are passed over, one for each player. With 2 players, 3 free slots and 8
    // numbers the indices are 4, 3 and 2; a shorter list means fewer bots.
    for (int index = std::min<int>(playerCount + bots, std::ssize(numbers)) - 1; index >= playerCount; --index) {
        if (!BotsSlotManager::Instance()->SeatBot(numbers[index])) break;
        // Not reached with zero bots, as the loop then has no index to visit, so the division is
        // sound.
        co_await Seconds(1.0f / static_cast<float>(bots));
    }
}

void LobbyView::StartMatchAtOnce() {
    RoomManager::Instance()->StartMatch();
    HideLayer(Layer::Lobby, 0);
    UIManager& ui = *UIManager::Instance();
    if (ui.ActiveEnvironment != GameEnvironment::Default) ui.Switch(GameEnvironment::Default);
}

}  // namespace fizzwick

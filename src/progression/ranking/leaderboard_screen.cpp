/*
 * Loads a statistic's top list and shows it as rows, with the player's own row below if the top
 * list lacks it. UpdateLeaderboard sends the first request, DisplayRanking builds the rows from
 * its answer, and a second request follows when the player was not found. Derived views choose the
 * statistic and adjust filter, marking and highlighting through the virtual methods. The rows and
 * the player's row are kept in members that ClearRows resets together.
 */
#include "progression/ranking/leaderboard_screen.h"

#include "backend/play_fab_manager.h"
#include "engine/input.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/util/node_helpers.h"
#include "progression/ranking/rank_element.h"
#include "progression/robot/character_component.h"

namespace fizzwick {
namespace {

using services::GetLeaderboardResult;
using services::PlayerLeaderboardEntry;

bool IsPlayer(const PlayerLeaderboardEntry& entry) {
    return entry.PlayFabId == PlayFabManager::Instance()->Profile.PlayfabID;
}

}  // namespace

void LeaderboardScreen::Describe(Fields& fields) {
    fields.Required("rankingElementPrefab", rankingElementPrefab_);
    fields.Required("rankingListContainer", rankingListContainer_);
    fields.Required("playerHighlightColor", playerHighlightColor_);
    fields.Optional("selectedBotRig", selectedBotRig_);
}

void LeaderboardScreen::UpdateLeaderboard(const std::string& statistic, Counted counted) {
    using Answer = Callback<const GetLeaderboardResult&>;
    // Both answers are bound to this lifetime, so renewing it first drops those of the earlier
    // call. Otherwise a slow answer for one board could fill the list after the player had moved
    // to another.
    currentLoad_.Renew();
    const auto show = [this, statistic, counted](const GetLeaderboardResult& top) {
        if (DisplayRanking(top)) return;
        const auto append = [this](const GetLeaderboardResult& own) { AddPlayerToLeaderBoard(own); };
        // Asks for a single entry around the player, which is the player's own.
        PlayFabManager::Instance()->Send(services::GetLeaderboardAroundPlayer{statistic, {}, 1},
                                         Answer(&currentLoad_, append), {}, counted);
    };
    PlayFabManager::Instance()->Send(services::GetLeaderboard{statistic, 0, Config::Instance()->ShowTopXPlayers},
                                     Answer(&currentLoad_, show), {}, counted);
}

void LeaderboardScreen::ClearRows() {
    TransformExtensions::DestroyImmediateChildren(*rankingListContainer_);
    rankingElements_.clear();
    playerElement_ = {};
}

// The result depends on the entries received, not on the rows. A player among them whose value is
// 0 gets no row under the default IsListed, but is not requested again either.
bool LeaderboardScreen::DisplayRanking(const GetLeaderboardResult& result) {
    ClearRows();
    for (const PlayerLeaderboardEntry& entry : result.Leaderboard) {
        if (IsListed(entry)) DisplayLeaderBoardItem(entry);
    }
    if (!rankingElements_.empty() && rankingListContainer_->ActiveInHierarchy()) Focus(rankingElements_.front());
    // Called after the rows exist, because an override may click the first one.
    OnTopListShown();
    return std::ranges::any_of(result.Leaderboard, IsPlayer);
}

void LeaderboardScreen::AddPlayerToLeaderBoard(const GetLeaderboardResult& result) {
    // An empty answer leaves the top list as it is.
    if (result.Leaderboard.empty()) return;
    DisplayLeaderBoardItem(result.Leaderboard.front());
    // The focus may have gone with the rows of the board before.
    if (!EventSystem::Current().Selected()) Focus(rankingElements_.front());
    OnPlayerAppended();
}

void LeaderboardScreen::DisplayLeaderBoardItem(const PlayerLeaderboardEntry& entry) {
    const Ref<RankElement> row = Instantiate(rankingElementPrefab_, *rankingListContainer_);
    // Positions count from zero, so Position 0 is shown as "1". An entry without a display name
    // appears as "Guest".
    row->SetValues(std::to_string(entry.Position + 1), entry.DisplayName.value_or("Guest"),
                   std::to_string(entry.StatValue));
    rankingElements_.push_back(row);
    if (IsPlayer(entry)) {
        playerElement_ = row;
        MarkPlayer(*row);
    }
    // The id is copied, since the entry belongs to an answer that is gone by the time of a click.
    row->Listen(row->button->onClick, [this, row, id = entry.PlayFabId] {
        if (selectedBotRig_) GetCharacterFromPlayer(id);
        HighlightRankElement(*row);
    });
}

bool LeaderboardScreen::IsListed(const PlayerLeaderboardEntry& entry) const {
    return entry.StatValue != 0;
}

void LeaderboardScreen::MarkPlayer(RankElement& row) const {
    row.image->color = playerHighlightColor_;
}

void LeaderboardScreen::GetCharacterFromPlayer(const std::string& playfabId) {
    const auto build = [this](const Character& character) {
        LogInfo("Building character...");
        selectedBotRig_->LoadCharacter(character.ToString());
    };
    LogInfo(" start getting character of {}...", playfabId);
    // Bound to the screen and not to currentLoad_, so changing the board does not drop a character
    // on its way.
    PlayFabManager::Instance()->GetPlayerData(playfabId, {this, build});
    LogInfo(" end getting character of {}...", playfabId);
}

// Returns 0 without a pad. If both bumpers are pressed in the same frame, the left one wins.
int LeaderboardScreen::BumperStep() {
    const InputDevice* pad = InputDevices::Current().First();
    if (!pad || PlayFabManager::Instance()->RunningRequests() > 0) return 0;
    if (pad->WasPressed(PadControl::LeftBumper)) return -1;
    return pad->WasPressed(PadControl::RightBumper) ? 1 : 0;
}

}  // namespace fizzwick

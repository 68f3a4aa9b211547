/*
 * Builds a long-time player's account on a running backend. Requests that belong to the player go
 * through the backend's request handler with a session ticket, while the rest works straight on
 * stored player data inside transactions. The veteran's own progress is made first, then the
 * quests, and the friends last, each of them a new account with requests stored on both sides.
 * Steps within a transaction share one player object, and the later ones build on what the earlier
 * ones wrote. A refused request throws, which abandons the remaining steps.
 */
#include "drive/veteran.h"

#include <algorithm>

#include "base/error.h"
#include "server/backend/backend.h"
#include "server/economy/inventory.h"
#include "server/progression/leaderboards.h"
#include "server/progression/levels.h"
#include "server/progression/seasons.h"
#include "services/protocol/backend/account_requests.h"
#include "services/protocol/backend/social_records.h"

namespace fizzwick {
namespace {

using namespace server;
using namespace services;

constexpr std::string_view kBundles[] = {"robot.teatime", "robot.kitty", "robot.diver", "style.propeller",
                                         "style.cone",    "style.grape", "style.mint"};
/// Beside the boxes of the levels gained.
constexpr std::string_view kBoxes[] = {"BigLootBox", "TournamentLootBox", "RankLootBoxSilver"};
/// The player's own name, registered with an e-mail address and a password.
constexpr std::string_view kName = "Ottoline";
// Each name also goes into the CustomId that its account signs in with, so no two may be alike,
// nor like kAsking.
constexpr std::string_view kFriends[] = {"Quillon", "Marrow", "Tessaly"};
/// Asks to be a friend, and waits for an answer.
constexpr std::string_view kAsking = "Brisket";

/// Up to the second tier of three.
constexpr int kRankingPoints = 420;
// Advance buys no row above this level, even where the player's level would allow it.
constexpr int kAbilityLevel = 3;
// Reward ids up to this one have their points added up in Rank. With 8 of these 12 collected, ids
// 9 to 12 are left waiting.
constexpr int kSeasonRewardsReached = 12;
constexpr int kSeasonRewardsCollected = 8;

class Veteran {
public:
    Veteran(Backend& backend, std::string_view playerId, std::string_view ticket)
        : backend_(backend), id_(playerId), ticket_(ticket) {}

    // Advance, Equip and Rank share one transaction and one Player. The quests follow in a
    // transaction of their own, on a Player made after the first has ended. The Send calls and the
    // friends stay outside both.
    void Make() {
        Send(AddUsernamePassword{std::string(kName), fmt::format("{}@example.org", kName), "long-time player"},
             ticket_);
        Send(UpdateUserTitleDisplayName{std::string(kName)}, ticket_);
        As(id_, [&](Player& player) {
            Advance(player);
            Equip(player);
            Rank(player);
        });
        As(id_, [&](Player& player) { TakeQuests(player); });
        for (const std::string_view name : kFriends) Befriend(NewAccount(name), true);
        Befriend(NewAccount(kAsking), false);
    }

private:
    // Runs the work in one store transaction on a Player made for it. The Player ends with the
    // callback, so the work must not keep a reference to it.
    void As(std::string_view id, const std::function<void(Player&)>& work) {
        World& world = backend_.GetWorld();
        world.store.Transact([&] {
            Player player(world, std::string(id));
            work(player);
        });
    }

    // Calls a cloud function directly by its name, without a ticket or the request handler, so it
    // has to run inside As, which supplies the Player. What the function logs goes into a local
    // list and is dropped on return.
    Json Run(Player& player, std::string_view function, const Json& parameter = Json::Object({})) {
        std::vector<LogStatement> logs;
        const std::any prepared;
        CloudCall call{player, parameter, logs, prepared};
        return backend_.GetRoutes().functions.at(function)(call);
    }

    // Takes the whole way of a client's request: written as JSON, handled under the request's own
    // name, and the reply read back as its Result. The ticket stays empty for a login, which has
    // none yet.
    template <class Request>
    typename Request::Result Send(const Request& request, const std::string& ticket = {}) {
        const BackendReply reply = backend_.Handle({std::string(Request::kName), ticket, WriteJson(request)});
        if (reply.status != 200) throw Error("{} failed: {}", Request::kName, reply.body);
        return ReadJson<typename Request::Result>(reply.body);
    }

    /// The level, with the boxes it earns on the way, and the abilities that it lets the player buy.
    void Advance(Player& player) {
        // Each turn adds just what is missing to the next level: at 320 of 500 it adds 180.
        // Progress is loaded again every time because AddXp changes it. An account already at the
        // level skips the loop.
        while (LoadProgress(player).CurrentLevel < kVeteranLevel) {
            const PlayerProgress progress = LoadProgress(player);
            AddXp(player, progress.NextLevelXP - progress.TotalXP);
        }
        AddXp(player, LoadProgress(player).NextLevelXP / 3);

        int cores = 0;
        std::vector<AbilityUpgradeRequest> upgrades;
        PlayerProgress progress = LoadProgress(player);
        // Gathers the upgrades before buying any, so that their whole cost is known. With level 1
        // held and rows 1 to 4, row 1 is passed over, 2 and 3 are queued and 4 ends the search.
        // The break relies on rows that rise in level and in the player level they need.
        for (const auto& [guid, rows] : player.content.abilities) {
            const int held = progress.GetAbilityData(guid)->Level;
            for (const UpgradeData& row : rows) {
                if (row.Level <= held) continue;
                if (row.Level > kAbilityLevel || row.MinPlayerLevel > kVeteranLevel) break;
                upgrades.push_back({guid, row.Level});
                cores += row.Cost;
            }
        }
        // Credits the exact sum, 350 for costs of 100 and 250, before the first upgrade runs. The
        // queue keeps the order of the rows, so an ability reaches level 2 before level 3.
        Inventory(player).Credit(kCores, cores);
        for (const AbilityUpgradeRequest& upgrade : upgrades) {
            Run(player, "UpgradeAbility", Json::Object({{"request", WriteJson(upgrade)}}));
        }
    }

    void Equip(Player& player) {
        Inventory inventory(player);
        inventory.Credit(kCoins, 14500);
        inventory.Credit(kCores, 180);
        inventory.Credit(kTickets, 22);
        for (const std::string_view bundle : kBundles) inventory.Grant(bundle);
        for (const std::string_view box : kBoxes) inventory.Grant(box);
    }

    /// This season's points and rank, some rewards collected and some waiting, and a record of earlier seasons.
    void Rank(Player& player) {
        // The season is entered before any points are added or rewards redeemed.
        EnterCurrentSeason(player);
        int points = 0;
        // The needs are summed, so each counts as the step from the reward before: needs of 10, 20
        // and 30 make 60 points for the third. The 15 added below are a little on top.
        for (const SeasonReward& reward : player.content.season.rewards) {
            if (reward.id <= kSeasonRewardsReached) points += reward.neededSeasonPoints;
        }
        AddSeasonPoints(player, points + 15);
        // Ids start at 1, and the points for these rewards have been added by now.
        for (int id = 1; id <= kSeasonRewardsCollected; ++id)
            Run(player, "RedeemSeasonReward", Json::Object({{"id", id}}));
        AddToStatistic(player, Statistic::RankingPoints, kRankingPoints);
        AddToStatistic(player, Statistic::Wins, 212);
        AddToStatistic(player, Statistic::WinsCurrentSeason, 31);
        AddToStatistic(player, Statistic::Kills, 1375);
    }

    /// Today's quests, the first one done and the others half way, counted as the game counts: in the stats it keeps.
    void TakeQuests(Player& player) {
        const auto quests = FromJson<QuestInventory>(Run(player, "GetQuestInventory"));
        // Read after GetQuestInventory has run, so that the write at the end keeps whatever that
        // call may have stored here. Stats that are missing or can't be parsed start out empty.
        StoredStats stats =
            TryReadJson<StoredStats>(player.Read(DataArea::User, kPlayerStatsKey).value_or("")).value_or(StoredStats{});
        for (std::size_t i = 0; i < quests.questList.size(); ++i) {
            const Quest& quest = quests.questList[i];
            // A target of 10 gives 10 for the first quest and 5 for another; an odd target of 7 is
            // halved to 3.
            const int gained = i == 0 ? quest.targetValue : quest.targetValue / 2;
            auto stat = std::ranges::find(stats.playerStats, quest.playerStatString, &StoredStat::playerStatString);
            // The insertion may move the elements, so the iterator has to be taken from its
            // result.
            if (stat == stats.playerStats.end()) stat = stats.playerStats.insert(stat, {0, quest.playerStatString});
            // Quests may share a stat, and max keeps one from undoing another. Both created at 40,
            // with targets of 10 and 30, they ask for 50 and then 55, and the stat ends at 55. A
            // stat already higher stays as it is.
            stat->intValue = std::max(stat->intValue, quest.playerStatValueWhenCreated + gained);
        }
        player.Write(DataArea::User, kPlayerStatsKey, WriteJson(stats));
    }

    /// Signed in once, on a device of its own, and named.
    std::string NewAccount(std::string_view name) {
        // The CustomId holds the veteran's id as well as the name, so two veterans don't share a
        // friend's account.
        const LoginResult login =
            Send(LoginWithCustomID{.CustomId = fmt::format("veteran-friend-{}-{}", name, id_), .CreateAccount = true});
        // Init runs in a transaction of its own before the name is sent, and the name goes with
        // the friend's ticket, not the veteran's.
        As(login.PlayFabId, [&](Player& player) { Run(player, "Init"); });
        Send(UpdateUserTitleDisplayName{std::string(name)}, login.SessionTicket);
        return login.PlayFabId;
    }

    /// The other one asks, as the friend list does, and the veteran says yes or has not answered yet.
    void Befriend(const std::string& other, bool accepted) {
        const auto one = [](const char* member, std::string_view id) {
            return Json::Object({{member, WriteJson(FriendRequestUser{"", std::string(id)})}});
        };
        const auto list = [](const char* member, std::string_view id) {
            return Json::Object({{member, WriteJson(std::vector{FriendRequestUser{"", std::string(id)}})}});
        };
        // Works on the asking account: it records the request as sent, then passes it on to the
        // veteran.
        As(other, [&](Player& player) {
            Run(player, "AddToSentFriendRequests", list("friendRequests", id_));
            Run(player, "DirectlyUpdateFriendsReceivedFriendRequests", one("friendRequestUser", id_));
        });
        // Now the veteran's side, in a second transaction. The request is recorded as received in
        // either case; without an answer the work ends there and the request stays open.
        As(id_, [&](Player& player) {
            Run(player, "AddToReceivedFriendRequests", list("friendRequests", other));
            if (!accepted) return;
            Run(player, "AddToSentFriendRequests", list("friendRequests", other));
            Run(player, "AcceptFriendRequest", one("friendRequest", other));
        });
    }

    // Held by reference, so the backend must outlive this object; the id and the ticket are
    // copies.
    Backend& backend_;
    std::string id_;
    std::string ticket_;
};

}  // namespace

void MakeVeteran(Backend& backend, std::string_view playerId, std::string_view ticket) {
    Veteran(backend, playerId, ticket).Make();
}

}  // namespace fizzwick

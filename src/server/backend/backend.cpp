/*
 * Takes each call from lookup to reply. The constructor fills the route table, Handle finds the
 * handler by name and turns its exceptions into error replies, and cloud script calls take a
 * second lookup by function name in RunCloudFunction. Refusals carry a message for the client;
 * other exceptions are logged and answered in general words.
 */
#include "server/backend/backend.h"

#include "base/log.h"
#include "server/accounts/logins.h"
#include "server/accounts/player_data.h"
#include "server/accounts/profiles.h"
#include "server/accounts/registration.h"
#include "server/economy/boosts.h"
#include "server/economy/loot.h"
#include "server/economy/shop.h"
#include "server/progression/leaderboards.h"
#include "server/progression/levels.h"
#include "server/progression/match_reports.h"
#include "server/progression/player_setup.h"
#include "server/progression/quests.h"
#include "server/progression/seasons.h"
#include "server/social/friends.h"
#include "server/tournaments/tournament_routes.h"

namespace fizzwick::server {

using namespace services;

Backend::Backend(ServerOptions options, const Clock& clock) : world_(std::move(options), clock) {
    for (const auto addRoutes :
         {AddLoginRoutes, AddRegistrationRoutes, AddProfileRoutes, AddDataRoutes, AddShopRoutes, AddLootRoutes,
          AddBoostRoutes, AddPlayerSetupRoutes, AddLevelRoutes, AddMatchReportRoutes, AddSeasonRoutes, AddQuestRoutes,
          AddLeaderboardRoutes, AddFriendRoutes, AddTournamentQueryRoutes, AddTournamentSignUpRoutes,
          AddTournamentGameRoutes}) {
        addRoutes(routes_);
    }
    // Captures this Backend, so the object must stay where it was built for as long as its routes
    // are used.
    routes_.AddUnguarded<ExecuteCloudScript>([this](World&, const Caller& caller, const ExecuteCloudScript& request) {
        return RunCloudFunction(caller, request);
    });
}

BackendReply Backend::Handle(const BackendCall& call, std::string_view address) {
    const auto route = routes_.handlers.find(call.name);
    if (route == routes_.handlers.end()) return ErrorReply(ErrorCode::UnknownCall, "There is no such request.");
    // Checked before the handler runs, so no work goes into an oversized body.
    if (call.body.size() > kMaxRequestBytes) return ErrorReply(ErrorCode::TooLarge, "The request is too large.");
    try {
        return {.body = route->second(world_, {call.ticket, address}, call.body)};
    } catch (const Refusal& refusal) {
        return ErrorReply(refusal.Code(), refusal.what());
    } catch (const std::exception& error) {
        LogError("[Server] {} failed: {}", call.name, error.what());
        return ErrorReply(ErrorCode::ServerFault, "The server could not do that. Please try again later.");
    }
}

ExecuteCloudScriptResult Backend::RunCloudFunction(const Caller& caller, const ExecuteCloudScript& request) {
    const auto function = routes_.functions.find(request.FunctionName);
    if (function == routes_.functions.end()) throw Refusal(ErrorCode::UnknownCall, "There is no such function.");
    ExecuteCloudScriptResult result;
    try {
        std::any prepared;
        if (const auto preparation = routes_.preparations.find(request.FunctionName);
            preparation != routes_.preparations.end()) {
            // The ticket is checked before the preparation, so a caller who is not signed in sets
            // off no work. The preparation runs after this transaction has ended, and its result
            // reaches the function through the call; without one, prepared stays empty.
            const std::string playerId = world_.store.Transact([&] { return Authenticate(world_, caller.ticket); });
            prepared = preparation->second(world_, playerId, request.FunctionParameter);
        }
        result.FunctionResult = AsPlayer(world_, caller, [&](Player& player) {
            if (request.GeneratePlayStreamEvent) LogDebug("[Server] {} calls {}", player.id, function->first);
            CloudCall call{player, request.FunctionParameter, result.Logs, prepared};
            return function->second(call);
        });
    } catch (const Refusal& refusal) {
        // These fail the request itself; the rest are the function's own verdict.
        if (refusal.Code() == ErrorCode::NotSignedIn || refusal.Code() == ErrorCode::InvalidParams) throw;
        // The reply itself succeeds and carries the error, as when AddTag refuses with NotAllowed.
        // An unknown function, thrown outside the try, fails the request instead.
        result.Error = ScriptError{refusal.Code(), refusal.what()};
    }
    return result;
}

void Backend::MakeDeveloper(std::string_view player) {
    world_.store.Transact([&] {
        const std::vector<Row> found =
            world_.store.Query("SELECT id FROM players WHERE id = ?1 OR username = ?1 OR display_name = ?1", {player});
        // Several accounts can match, as one player's user name may be another's display name.
        // That throws too, rather than pick one of them.
        if (found.size() != 1) throw Error("{} accounts are called \"{}\"", found.size(), player);
        Player(world_, found.front().Text(0)).MakeDeveloper();
    });
}

}  // namespace fizzwick::server

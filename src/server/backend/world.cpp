/*
 * Builds the state that requests share and prepares what is stored before the first of them. It
 * also supplies the time in whole seconds and weighted draws from the shared generator.
 */
#include "server/backend/world.h"

#include "server/accounts/name_folding.h"
#include "server/progression/match_replays.h"

namespace fizzwick::server {

World::World(ServerOptions serverOptions, const Clock& serverClock)
    : options(std::move(serverOptions)),
      clock(serverClock),
      content(Content::Load(options.assetFolder)),
      store(options.dataFolder / "server.sqlite", {.startAfreshOnDamage = options.startAfreshOnDamage,
                                                   .inMemory = options.keepsNothing,
                                                   .inMemoryWhenRefused = options.keepsNothingWhenRefused}),
      random(options.seed ? *options.seed : ByteReader(RandomBytes(8)).Read<uint64_t>()),
      accessTokens(clock),
      loginThrottle(clock),
      newAccounts(clock, options.newAccountsPerAddress),
      registrations(clock, options.registrationsPerAddress),
      passwords(options.passwordCost, options.hashing),
      replays(options.shared ? std::make_unique<MatchReplays>(Simulation::LoadSimulationAssets(options.assetFolder))
                             : nullptr) {
    // If this throws, construction fails, so no World exists without its friends loaded.
    store.Transact([this] {
        KeyStoredNames(store);
        friends.Load(store);
    });
}

// Defined here because the header only declares MatchReplays, and `replays` needs the complete
// type to delete it.
World::~World() = default;

// Rounds down: 12.9 seconds gives 12.
UnixTime World::Now() const {
    return std::chrono::floor<std::chrono::seconds>(clock.Now()).time_since_epoch().count();
}

// Weights {1, 3} give index 1 three times in four. Each draw may advance `random`.
size_t World::Draw(const std::vector<double>& weights) {
    return std::discrete_distribution<size_t>(weights.begin(), weights.end())(random);
}

}  // namespace fizzwick::server

// Feeds the shared server's readers of played matches whatever a client might send or a record might hold: the first
// byte chooses the relay's record or the game's uploaded replay. Each must refuse with a FormatError, or give a match
// that the rules play.

#include <cstdlib>

#include "base/error.h"
#include "server/backend/match_records.h"
#include "server/progression/match_replays.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fizzwick;
    static const Simulation::SharedAssets assets = Simulation::LoadSimulationAssets();
    if (size == 0) return 0;
    const ByteView bytes(data + 1, size - 1);
    try {
        const lockstep::Replay replay =
            data[0] % 2 == 0 ? server::DecodeRelayedMatch(bytes).ToReplay() : lockstep::Replay::FromBson(bytes);
        const server::MatchOutcome outcome = server::PlayAgain(assets, replay, {.ticks = 600});
        if (std::ssize(outcome.players) != replay.config.PlayerCount || outcome.ticks > 600) std::abort();
    } catch (const FormatError&) {
    }
    return 0;
}

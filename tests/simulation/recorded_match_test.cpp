// Whole matches, recorded by a session and played back. Their checksums change with every rule, draw and asset value,
// and must not change with the compiler or its options. Update them only for a change that is meant: it also ends
// the life of old replays, and peers of the old version can no longer play along.

#include <gmock/gmock.h>

#include "lockstep/input_packing.h"
#include "lockstep/session/session.h"
#include "simulation/commands.h"
#include "simulation_rig/random_player.h"
#include "simulation_rig/test_match.h"

namespace fizzwick::Simulation {
namespace {

using lockstep::Session;
using namespace std::chrono_literals;

// One row of the test table. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores. A plain function pointer suffices for adjust because
// the lambdas capture nothing.
struct Recording {
    const char* name;
    const char* arena;
    GameMode mode;
    int humans;
    void (*adjust)(RuntimeConfig&);
    uint64_t checksum;
};

void PrintTo(const Recording& recording, std::ostream* out) {
    *out << recording.name;
}

const Recording kRecordings[] = {
    {"Brawl", "workshop", GameMode::Brawl, 1, [](RuntimeConfig& config) { config.WinsRequired = 2; },
     0x719629d4f9585239},
    {"BeltsAndSwaps", "assembly-line", GameMode::Rumble, 6,
     [](RuntimeConfig& config) {
         config.NormalBlockSpawnChance = 30;
         config.CanSpawnAbilities = true;
         config.AbilityDropChance = 1;
     },
     0x62fa220278c78965},
    {"GeneratedGrid", "workshop", GameMode::Custom, 2,
     [](RuntimeConfig& config) {
         // Without a layout the match has to build its grid itself, a path that the recordings
         // with an arena's own layout don't take.
         config.MapLayoutData.clear();
         config.RoundTimeInSec = 30;
         config.PowerUpConfig.AlwaysSpawnPowerUps = true;
     },
     0xd9febfd1161b4ac7},
    {"BattleRoyale", "scrap-island", GameMode::BattleRoyale, 4,
     [](RuntimeConfig& config) { std::ranges::fill(config.BattleRoyaleConfig.ZoneSpeed, FP(1) / 2); },
     0x50e4974cfcffab58},
    {"Tutorial", "tutorial-2", GameMode::Tutorial, 1, [](RuntimeConfig&) {}, 0xd85955c46f9339ec},
};

class RecordedMatch : public testing::TestWithParam<Recording> {
protected:
    static lockstep::StartParameters Parameters() {
        RuntimeConfig config = ArenaConfig(GetParam().arena, GetParam().mode, 20240229);
        // Set before adjust runs, so that a recording can ask for more wins, as Brawl does with 2.
        config.WinsRequired = 1;
        GetParam().adjust(config);
        // The configuration holds one bot number for each player, so its length gives the player
        // count. Slots beyond the local humans are left to bots.
        lockstep::SessionConfig session{.PlayerCount = static_cast<int>(config.BotRandomNumbers.size())};
        session.ChecksumInterval = 600;
        return {.config = session, .runtimeConfig = config.ToByteArray(), .localPlayerCount = GetParam().humans};
    }

    // Gives each player its own pair of abilities, wrapping round after four players. Index 1 gets
    // abilities 2 and 3 at level 2; index 5 gets 2 and 3 again, at level 1 + 5 % 5 = 1.
    static void Join(Session& session) {
        for (const PlayerRef player : session.LocalPlayers()) {
            const int index = player.Index();
            const RuntimePlayer record =
                Loadout(kAbilities[2 * index % 8], kAbilities[(2 * index + 1) % 8], 1 + index % 5);
            session.SendPlayerData(player, record.ToByteArray());
        }
        session.SendCommand(StartMatchCommand{});
        session.SendCommand(SetTutorialPhaseCommand{2});
    }

    /// Nothing ends a tutorial from within, so it gets a minute.
    static bool IsOver(const Frame& f) { return f.IsTutorial() ? f.Number() >= 3600 : f.IsGameOver(); }

    lockstep::GameFactory game = CreateGameFactory(TestAssets());
    lockstep::EventHandlers events;
};

TEST_P(RecordedMatch, EndsOnItsPinnedChecksum) {
    // Declared before the session, so it outlives the callback that refers to it.
    std::map<PlayerRef, RandomPlayer> players;
    Session live(game, Parameters(), events);
    // The first poll seeds a player's random input with its index. Later polls find the existing
    // entry, so its sequence continues instead of starting over, and every run of the test feeds
    // in the same inputs.
    live.pollInput = [&](PlayerRef player) {
        return lockstep::PlayerInput{
            lockstep::PackInput(players.try_emplace(player, player.Index()).first->second.Next())};
    };
    live.Update(0s);
    Join(live);
    while (!IsOver(live.VerifiedFrame<Frame>())) {
        // Leaves the test when a match never ends, instead of looping for good.
        ASSERT_LT(live.ElapsedTime(), 15min);
        live.Update(100ms);
    }

    // The trip through BSON makes the playback depend on what a stored replay holds, not on
    // objects shared with the live session.
    const auto replay = lockstep::Replay::FromBson(live.RecordedReplay().ToBson());
    Session playback(game, lockstep::StartParameters::ForReplay(replay), events);
    while (!playback.ReplayFinished()) playback.Update(100ms);
    // A mismatch here means that playback strays from the live match. If only the next check
    // fails, both agree with each other but no longer with the pinned value.
    EXPECT_EQ(playback.VerifiedFrame().CalculateChecksum(), live.VerifiedFrame().CalculateChecksum());
    // Formatted as 0x and sixteen digits, so a failure prints the new value just as the table
    // writes it.
    EXPECT_EQ(fmt::format("{:#018x}", playback.VerifiedFrame().CalculateChecksum()),
              fmt::format("{:#018x}", GetParam().checksum));

    Session rejoined(game,
                     {.config = replay.config, .runtimeConfig = replay.runtimeConfig, .snapshot = live.TakeSnapshot()},
                     events);
    rejoined.Update(0s);
    EXPECT_TRUE(rejoined.HasStarted()) << "a state that play has led to must pass the loader's checks";
}

// The empty prefix and the printed names give plain test names such as
// RecordedMatch.EndsOnItsPinnedChecksum/Brawl.
INSTANTIATE_TEST_SUITE_P(, RecordedMatch, testing::ValuesIn(kRecordings), testing::PrintToStringParamName());

}  // namespace
}  // namespace fizzwick::Simulation

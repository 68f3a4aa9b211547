/*
 * Checks how a match configuration is built from modes, map presets, the clock and numbers that
 * may be unfit. Each test starts the game offline and then works on the shared Config, whose
 * CurrentRuntimeConfig holds the latest match built. Refused requests show up in the log and leave
 * the earlier match in place.
 */
#include "framework/config/config.h"

#include <gmock/gmock.h>

#include "backend/play_fab_manager.h"
#include "drive/driver.h"
#include "framework/framework.h"
#include "match/session/local_runtime_player_manager.h"

namespace fizzwick {
namespace {

using namespace std::chrono_literals;

class MatchBuilder : public testing::Test {
protected:
    MatchBuilder() { game.StartOffline(); }

    static Config& Hub() { return *Config::Instance(); }
    static const MapPreset& Arena(std::string_view guid) { return *ParseField<const MapPreset*>(guid); }

    Driver game;
};

TEST_F(MatchBuilder, EveryArenaOfEveryModeGivesAPlayableMatchEvenOffline) {
    for (const ModeConfig& mode : Hub().ModeConfigs) {
        for (const MapPreset* preset : mode.MapPresets) {
            Hub().SetRuntimeConfig(mode.GameMode, *preset, false);
            const RuntimeConfig& built = *Hub().CurrentRuntimeConfig;
            EXPECT_EQ(built.Map, preset->Guid);
            // Spectators need seats as well, so they count on top of the preset's players.
            EXPECT_NO_THROW(built.CheckPlayable(preset->PlayerCount + built.SpectatorCount));
        }
    }
    game.Frame();
    // The names must be distinct, hence the set: repeated ones would not add to its size.
    EXPECT_GE(std::set(Hub().BotNames.begin(), Hub().BotNames.end()).size(), 61u);
}

TEST_F(MatchBuilder, ThePresetChoosesTheAbilitiesAndTheClockTheSeed) {
    // A copy, so that the change of abilities does not reach the shared preset.
    MapPreset preset = Arena("workshop");
    preset.EnabledAbilities = {"kick-ability"};
    game.GetHost().clock.SetNow(std::chrono::sys_days(2027y / 1 / 7) + 12h + 30min + 15s + 250ms);
    Hub().SetRuntimeConfig(GameMode::Custom, preset, true, {.gridSize = true});
    // The factors are the milliseconds, seconds, minutes and hours, each plus one: 250, 15, 30 and
    // 12 become 251, 16, 31 and 13. Without the added one, a full minute or midnight would make
    // the product zero.
    EXPECT_EQ(Hub().CurrentRuntimeConfig->Seed, 251 * 16 * 31 * 13);
    EXPECT_EQ(Hub().CurrentRuntimeConfig->GridWidth, 15);
    EXPECT_THAT(Hub().EnabledAbilities, testing::ElementsAre(AbilityDataAssetExts::GetAsset("kick-ability")));
}

TEST_F(MatchBuilder, UnfitTitleDataOrAMissingModeChangesNothing) {
    // Called after the refused request. Allow keeps the logged error from failing the test,
    // ExpectLogged demands it, and the mode and player count must still be those from before.
    const auto expectRefusal = [this](const char* reason) {
        game.Allow(reason);
        game.ExpectLogged(reason);
        EXPECT_EQ(Hub().CurrentGameMode(), GameMode::Brawl);
        EXPECT_EQ(Hub().CurrentPlayerCount, 4);
    };
    auto& upgrades = Hub().AbilityUpgradeData.Upgrades;
    // This has to come before the upgrades are cleared, because it needs a first entry to spoil.
    upgrades.front().second.front().Cooldown = std::numeric_limits<float>::quiet_NaN();
    Hub().SetRandomRuntimeConfig(GameMode::Rumble);
    expectRefusal("overflows");
    upgrades.clear();
    Hub().SetRandomRuntimeConfig(GameMode::Rumble);
    expectRefusal("no upgrade data");
    Hub().SetRandomRuntimeConfig(GameMode::Tutorial);
    expectRefusal("GameMode config not found");
}

TEST_F(MatchBuilder, NumbersFromPeersAreKeptInRange) {
    // 200 players are asked for, yet only 61 numbers are drawn. An index outside the names, below
    // or above, gives a plain name instead of reading past the list.
    Hub().SetRuntimeConfig(CustomArenaType::Large, 200, RuntimeConfig());
    Hub().SetBotNumbers();
    EXPECT_EQ(Hub().CurrentRuntimeConfig->BotRandomNumbers.size(), 61u);
    for (const int index : {-1, 1000}) EXPECT_EQ(Hub().GetRandomBotNameById(index), "Bot");
}

TEST_F(MatchBuilder, TheSearchForAFreeColourEndsWhenAllAreWorn) {
    auto& players = LocalRuntimePlayerManager::Instance()->Players;
    Hub().botBaseColors.resize(3);
    players[0].Color = 1;
    players[1].Color = 2;
    // Of the three colours, 1 and 2 are worn, so 0 is the only one left.
    EXPECT_EQ(Hub().GetNextRandomBotColor(1, false), 0);
    players[2].Color = 0;
    // With every colour worn, the search gives back the colour it was passed.
    EXPECT_EQ(Hub().GetNextRandomBotColor(1, false), 1);
}

TEST_F(MatchBuilder, TheThirdOtherPickInARowIsTheDefault) {
    const MapPreset* usual = &Arena("workshop");
    const MapPreset* other = &Arena("carousel");
    // With a single preset to draw from, the pick does not depend on chance. After two others the
    // default is forced, and the count starts again, so the fourth pick is the other one.
    ModeConfig mode{.HasDefaultPreset = true, .DefaultMapPreset = usual, .MapPresets = {other}};
    game.Allow("[TEST] force default");
    for (const MapPreset* expected : {other, other, usual, other}) EXPECT_EQ(mode.GetRandomPreset(), expected);
}

}  // namespace

}  // namespace fizzwick

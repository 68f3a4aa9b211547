/*
 * Pins the data that must stay the same between peers and over time: random draws, packed input,
 * and the bytes of player and match records. The wire test writes the expected bits by hand and
 * compares them with the encoder, and further tests feed cut or damaged records to the decoders
 * and the game factory, which must throw a FormatError. The rest check what match setup derives:
 * the pause radius, the bot numbers and the bots' colours.
 */
#include <gmock/gmock.h>

#include "lockstep/input_packing.h"
#include "simulation_rig/test_match.h"
#include "support/throws.h"

namespace fizzwick::Simulation {
namespace {

using testing::ElementsAre;

TEST(NewRNGSession, DrawsItsKnownSequence) {
    NewRNGSession fractions(1, 1);
    // Runs beside the first session from the same start, so each fraction can be compared with the
    // percentage made from the same draw.
    NewRNGSession percents(1, 1);
    for (const auto& [raw, percent] : {std::pair{8402, 12}, {48321, 73}, {52753, 80}}) {
        EXPECT_EQ(fractions.Next().RawValue, raw);
        // An empty range returns its bound without using up a draw. If it took a step, the
        // percentages would fall out of line with the fractions.
        EXPECT_EQ(percents.Next(5, 5), 5) << "and takes no step";
        // The bounds are given in reverse on purpose; the result must still lie between them.
        EXPECT_EQ(percents.Next(100, 0), percent);
    }
    EXPECT_EQ(NewRNGSession(0, 0).Next(3, 100), 3);
}

TEST(Input, TravelsAsItsDirectionByteAndOneBitForEachButton) {
    const Input input{.Direction = Direction::Up | Direction::Left, .Drop = true, .AbilityB = true};
    // The low byte is Left 4 + Up 8 = 12, and the two pressed buttons set bits 11 and 14.
    EXPECT_EQ(lockstep::PackInput(input), 0b100100'0'00001100U);

    EXPECT_EQ(UniqueDirection(input.Direction), Direction::Up);
    // Removes the direction already taken from those held, which leaves the other one.
    EXPECT_EQ(NewDirection(input.Direction, Direction::Up), Direction::Left);
    EXPECT_FALSE(IsSingleDirection(input.Direction));
}

TEST(RuntimeConfig, WritesItsFieldsInWireOrder) {
    RuntimeConfig config;
    config.Seed = -7;
    config.Map = "m";
    config.GameMode = GameMode::Rumble;
    config.MapLayoutData = {
        {CellType::ConveyorBelt, CellContent::PlayerSpawn, Direction::Up, Direction::Down, -1, 2, 3}};
    config.BotRandomNumbers = {41};
    config.PowerUpConfig = {.AlwaysSpawnPowerUps = true, .ItemChanceBombCapacity = 1, .BombRangeCap = 9};
    config.BattleRoyaleConfig = {{6}, {2}, 4, 3, 5, 7};
    config.KickUpgrades = {{{2, 3}, 4, 5}};

    BitWriter wire;
    // Writes several values of the same width in a row, so each call below stands for a run of
    // fields of one size.
    const auto write = [&](int bits, std::initializer_list<int64_t> values) {
        for (const int64_t value : values) wire.WriteBits(value, bits);
    };
    constexpr int64_t kOne = FP::kRawOne;
    write(32, {-7});
    // A string is a 0 bit, a length in 16 bits and then its bytes. The list of bot numbers further
    // down starts with a 1 bit instead.
    write(1, {0}), write(16, {1}), write(8, {'m'});
    write(1, {0}), write(16, {0});
    // The last seven values are the one layout cell: type 2, content 7, Up as 8, Down as 16, then
    // -1, 2 and 3.
    write(32, {0, 3, 13, 11, 1, 2, 7, 8, 16, -1, 2, 3});
    write(1, {1}), write(16, {1}), write(32, {41});
    write(32, {30, 3}), write(1, {1, 1, 1}), write(32, {120}), write(1, {0, 1, 0}), write(64, {3275});
    write(32, {0, 0, 0});
    write(1, {0, 1, 0, 0, 0}), write(64, {0, kOne, 0}), write(32, {0, 9, 0});
    // The two zone lists are coded differently. The radii have a 1 bit and a 16-bit count before
    // the 6; the speeds have only a 32-bit count, the 1 after that 6, before their fixed-point 2.
    write(1, {1}), write(16, {1}), write(32, {6, 1}), write(64, {2 * kOne}), write(32, {4});
    write(64, {3 * kOne, 5 * kOne}), write(32, {7});
    // Four upgrade lists are empty, the kick list has one entry of 2, 3, 4 and 5, and three more
    // lists are empty.
    write(32, {0, 0, 0, 0, 1, 2}), write(64, {3 * kOne, 4 * kOne, 5 * kOne}), write(32, {0, 0, 0});

    EXPECT_EQ(config.ToByteArray(), ToBytes(wire.View()));
    // Decoding and encoding again must give the same bytes, which also covers the reader without
    // comparing field by field.
    EXPECT_EQ(RuntimeConfig::FromByteArray(wire.View()).ToByteArray(), ToBytes(wire.View()));
}

TEST(Records, SurviveTheWireAndRejectEveryTruncation) {
    RuntimePlayer player = Loadout(kStunAbility, kJumpAbility, 3);
    player.BotName = "Zoë";
    // The largest value shows that the id keeps all of its 64 bits.
    player.SpindrelUserId = UINT64_MAX;
    const Bytes record = player.ToByteArray();
    EXPECT_EQ(RuntimePlayer::FromByteArray(record), player);
    for (size_t size = 0; size < record.size(); ++size) {
        EXPECT_THROW(RuntimePlayer::FromByteArray(ByteView(record).first(size)), FormatError) << size;
    }

    const Bytes config = PictureConfig({"1 x 2"}).ToByteArray();
    // Tries only every seventh length, unlike the player record above, which is cut at every byte.
    for (size_t size = 0; size < config.size(); size += 7) {
        EXPECT_THROW(RuntimeConfig::FromByteArray(ByteView(config).first(size)), FormatError) << size;
    }
}

TEST(RuntimeConfig, ThatCannotBePlayedIsRefused) {
    // Each entry pairs a piece of the expected message with a change that damages one thing.
    const std::pair<const char*, void (*)(RuntimeConfig&)> kFaults[] = {
        {"GridWidth", [](RuntimeConfig& config) { config.GridWidth = 0; }},
        {"GridHeight", [](RuntimeConfig& config) { config.GridHeight = 5000; }},
        {"number of bombers", [](RuntimeConfig& config) { config.SpectatorCount = 5; }},
        {"number of bombers", [](RuntimeConfig& config) { config.SpectatorCount = -60; }},
        {"ZoneRadius", [](RuntimeConfig& config) { config.BattleRoyaleConfig.ZoneRadius.clear(); }},
        {"ZoneSpeed", [](RuntimeConfig& config) { config.BattleRoyaleConfig.ZoneSpeed.pop_back(); }},
        {"Content", [](RuntimeConfig& config) { config.MapLayoutData[0].Content = CellContent{11}; }},
        {"X is", [](RuntimeConfig& config) { config.MapLayoutData[0].X = INT32_MAX; }},
        {"DashSpeed", [](RuntimeConfig& config) { config.StunUpgrades[0].DashSpeed = FP::FromRaw(INT64_MAX); }},
    };
    const lockstep::GameFactory game = CreateGameFactory(TestAssets());
    RuntimeConfig sound = ArenaConfig("workshop", GameMode::BattleRoyale, 1);
    sound.IsLocalGame = false;
    // The undamaged configuration has to pass first; otherwise the refusals below could have
    // another cause.
    EXPECT_NO_THROW(game({.PlayerCount = 5}, sound.ToByteArray()));

    for (const auto& [field, damage] : kFaults) {
        // A fresh copy each time keeps the damages from adding up.
        RuntimeConfig config = sound;
        damage(config);
        EXPECT_THAT([&] { game({.PlayerCount = 5}, config.ToByteArray()); }, FailsSaying<FormatError>(field));
    }
}

TEST(MatchSetup, PicksTheSuddenDeathPauseByModeOrByArenaSize) {
    const auto radius = [](const char* arena, GameMode mode) {
        return ArenaConfig(arena, mode, 1).SuddenDeathPauseRadius;
    };
    const int brawl = TestBalance().suddenDeath.at("Brawl").SuddenDeathPauseRadius;
    const int rumble = TestBalance().suddenDeath.at("Rumble").SuddenDeathPauseRadius;
    EXPECT_EQ(radius("warehouse", GameMode::Brawl), brawl);
    EXPECT_EQ(radius("workshop", GameMode::Ranked), brawl);
    // Custom and Quickplay are the cases settled by the arena: the first gets Rumble's radius
    // here, the second gets -1.
    EXPECT_EQ(radius("warehouse", GameMode::Custom), rumble);
    EXPECT_EQ(radius("workshop", GameMode::Quickplay), -1);
}

TEST(MatchSetup, DrawsADifferentBotNumberForEachPlayer) {
    const std::vector<int> numbers = ArenaConfig("scrap-island", GameMode::BattleRoyale, 9).BotRandomNumbers;
    // A set drops duplicates, so 50 entries mean 50 different numbers, drawn from the 61 values
    // between 0 and 60.
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()).size(), 50U);
    EXPECT_THAT(numbers, testing::Each(testing::AllOf(testing::Ge(0), testing::Le(60))));
}

TEST(BotRecords, TakeTheColoursAfterThePlayers) {
    RuntimeConfig config = PictureConfig({"1 2 3"});
    // Deliberately not in ascending order, to show below that bots take colours in bomber order.
    // The first number, 30, belongs to the player's bomber and so has no bot record.
    config.BotRandomNumbers = {30, 20, 10};
    TestMatch match(config, 3);
    RuntimePlayer player = Loadout();
    player.Color = 4;
    match.Begin({player});

    std::vector<std::pair<int, int>> colours;
    for (const auto& [index, record] : match.f.BotRecords().GetAllAIData()) colours.emplace_back(index, record.Color);
    EXPECT_THAT(colours, ElementsAre(std::pair(20, 5), std::pair(10, 6)));
    EXPECT_EQ(match.Man(1).Abilities.A.Ability, kDummyAbility) << "a bot owns none of the abilities in its record";
}

}  // namespace
}  // namespace fizzwick::Simulation

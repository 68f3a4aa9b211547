/*
 * Tests the state of one simulation frame: entity slots and handles, hashes, checksums, prediction
 * and snapshots. Most tests change a frame or a copy of it and then compare serialized bytes,
 * checksums or entity counts. Frames made from the same context share it, and copied frames share
 * player records too, so several tests make sure that work on one frame does not leak into
 * another.
 */
#include <gmock/gmock.h>

#include "lockstep/snapshot.h"
#include "simulation/hash_code.h"
#include "simulation_rig/test_match.h"
#include "support/throws.h"

namespace fizzwick::Simulation {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A round in full swing: bombs out, crates gone, a record stored.
std::unique_ptr<TestMatch> BusyMatch(bool crossPlatform = true) {
    // Only the checksum setting varies between callers; arena, seed and inputs are fixed, so
    // repeated calls give the same match.
    const lockstep::SessionConfig session{.PlayerCount = 4, .ChecksumCrossPlatformDeterminism = crossPlatform};
    auto match = std::make_unique<TestMatch>(ArenaConfig("carousel", GameMode::Brawl, 5), session);
    match->Begin({Loadout(kStunAbility, kJumpAbility)});
    match->Press(0, {.AbilityA = true});
    match->Run(300);
    match->RunUntil([&] { return std::ranges::distance(match->f.GetAllBombs()) >= 2; });
    return match;
}

// Slots 3 and 5 are freed in that order, so 5 is handed out first. Reuse raises the version from 2
// to 4, which is why the old handle {3, 2} finds nothing.
TEST(EntityPool, ReusesTheSlotFreedLastAndLeavesOldHandlesStale) {
    EntityPool<Bomb> pool;
    for (int i = 0; i < 6; ++i) pool.Create();
    pool.Free(3);
    pool.Free(5);
    EXPECT_EQ(pool.Create()->EntityRef(), (EntityRefBomb{5, 4}));
    EXPECT_EQ(pool.Create()->EntityRef(), (EntityRefBomb{3, 4}));
    EXPECT_EQ(pool.Get({3, 2}), nullptr);

    std::vector<int> order;
    for (const Bomb& bomb : pool.All(false)) order.push_back(bomb.EntityIndex());
    // New entities go to the front of the list. After the two frees it reads 4, 2, 1, 0; creating
    // 5 and then 3 puts them before that. The simulation walks entities in this order, so it must
    // be the same for all players.
    EXPECT_THAT(order, testing::ElementsAre(3, 5, 4, 2, 1, 0));

    while (pool.Header.Count < Bomb::MAX_COUNT) ASSERT_NE(pool.Create(), nullptr);
    // A full pool answers with null, so callers of Create() have to check for it.
    EXPECT_EQ(pool.Create(), nullptr);
}

TEST(EntityRef, DoesNotConvertToTheOtherKind) {
    EXPECT_THAT([] { EntityRefBomb::From(EntityRefVuzoraVad{1, 2}); },
                FailsSaying("entity_ref can't be converted to EntityRefBomb, it has type VuzoraVad"));
}

TEST(HashCode, FollowsEveryFieldOfARecordAndTheTypeOfAnEvent) {
    const HashCode hash;
    // The two references hold the same numbers and differ only in type, yet their hashes differ.
    // The exact values are pinned, so a change to the hashing shows up here.
    EXPECT_EQ(hash(EntityRefVuzoraVad{1, 2}), 35590U);
    EXPECT_EQ(hash(EntityRefBomb{1, 2}), 39434U);

    VuzoraVad changed;
    // This field lies several records deep, so the hash must descend through nested data to notice
    // it.
    changed.Abilities.B.TransientData.Jump.NextCell.AreaID = 1;
    EXPECT_NE(hash(changed), hash(VuzoraVad{}));
    EXPECT_NE(hash(EventRoundStarted{}), hash(EventTheZoneStopped{}));
    EXPECT_NE(hash(EventRoundFinished{.Winner = 0}), hash(EventRoundFinished{}));
    EXPECT_EQ(hash(EventCellsDestroyed{}), hash(EventCellsDestroyed{}));
}

// The bomb sits in slot 0 and stays active with a pending mark, so a bomb created in the same tick
// gets slot 1. Lookups by handle already treat it as gone.
TEST(Frame, HidesADestroyedBombAtOnceButFreesItsSlotOnlyAtTheEndOfTheTick) {
    TestMatch match(PictureConfig({"1 . ."}), 1);
    Bomb& bomb = match.PlaceBomb(0, {2, 0});
    const EntityRefBomb ref = bomb.EntityRef();
    match.f.DestroyBomb(bomb);
    EXPECT_EQ(match.f.GetBomb(ref), nullptr);
    // The flat list holds the bomber slots first, so the index after the last of them is bomb slot
    // 0.
    EXPECT_EQ(match.f.GetAllEntitiesUnsafe().at(VuzoraVad::MAX_COUNT)->Header.Flags, kActive | kDestroyPending);
    EXPECT_EQ(match.f.CreateBomb()->EntityIndex(), 1);
}

// The prediction area covers player 0 but not player 1. The predicted frame drops player 1 from
// the filtered list, still keeps him in the full one, and places a bomb without raising an event.
// The verified frame ignores the area, since culling there would make results depend on what one
// player looks at.
TEST(Frame, OnlyAPredictedOneCullsAndItRaisesNothing) {
    TestMatch match(PictureConfig({"1 . . . 2"}), 2);
    match.BeginInOrder({Loadout(), Loadout()});
    match.context.predictionArea = {{-2, 0}, 3};
    match.Hold(0, {.Drop = true});

    Frame predicted(match.context);
    predicted.CopyFrom(match.f);
    predicted.Simulate(match.Inputs(), false);
    EXPECT_EQ(std::ranges::distance(predicted.GetAllVeriziVod(true)), 1);
    EXPECT_EQ(std::ranges::distance(predicted.GetAllVeriziVod(false)), 2);
    EXPECT_EQ(std::ranges::distance(predicted.GetAllBombs()), 1);
    EXPECT_TRUE(match.context.events.Empty());

    match.Run();
    EXPECT_EQ(std::ranges::distance(match.f.GetAllVeriziVod(true)), 2);
}

// Three ticks are predicted before every verified one and then thrown away by the next CopyFrom.
// Had they touched the shared context, the rejoined session would drift from the other within the
// 400 ticks.
TEST(Snapshot, LetsAnotherSessionGoOnInStepThoughItPredictsInBetween) {
    for (const bool crossPlatform : {true, false}) {
        const auto match = BusyMatch(crossPlatform);
        TestMatch rejoined(match->f.RuntimeConfig(), match->f.SessionConfig());
        rejoined.f.Load(match->f.Number(), match->f.Serialize());
        EXPECT_EQ(rejoined.f.Serialize(), match->f.Serialize());

        Frame predicted(rejoined.context);
        for (int tick = 0; tick < 400; ++tick) {
            predicted.CopyFrom(rejoined.f);
            for (int ahead = 0; ahead < 3; ++ahead) predicted.Simulate(rejoined.Inputs(), false);
            match->Run();
            rejoined.Run();
        }
        EXPECT_EQ(rejoined.f.CalculateChecksum(), match->f.CalculateChecksum());
    }
}

// The fourth block holds the cells. The cell is wiped after the snapshot was taken, so it would be
// restored if loading three blocks touched the grid.
TEST(Snapshot, WithoutItsFourthBlockLeavesTheGrid) {
    const auto match = BusyMatch();
    // The unpacked blocks are views into these bytes, so the snapshot has to stay alive while they
    // are used.
    const Bytes snapshot = match->f.Serialize();
    const std::vector<ByteView> blocks = lockstep::UnpackBlocks(snapshot);
    match->f.WipeCell(match->f.GetCell(Point{6, 5}));
    match->f.Deserialize(lockstep::PackBlocks({blocks[0], blocks[1], blocks[2]}));
    EXPECT_EQ(match->ContentAt({6, 5}), CellContent::DeathZone);
}

TEST(Snapshot, ThatIsUnsoundIsRefusedAndChangesNothing) {
    // Each entry pairs a word the error must contain with a way to damage a frame. Some values lie
    // just past a limit: with 40 endpoints and 10 waypoints at most, index 40 and count 11 are the
    // first that are too high.
    const std::pair<const char*, void (*)(Frame&)> kFaults[] = {
        {"link", [](Frame& f) { f.FindBomberOf(0)->Header.Next = 2; }},
        {"link", [](Frame& f) { f.FindBomberOf(0)->Header.Next = 64; }},
        {"header", [](Frame& f) { f.FindBomberOf(1)->Header.Prev = 0; }},
        {"Player", [](Frame& f) { f.FindBomberOf(1)->Fields.Player = 100; }},
        {"Position", [](Frame& f) { f.FindBomberOf(1)->Position().X = 7; }},
        {"Owner", [](Frame& f) { (*f.GetAllBombs()).Fields.Owner.Index = 64; }},
        {"Ability", [](Frame& f) { f.FindBomberOf(0)->Abilities.B.Ability = {}; }},
        {"Ability", [](Frame& f) { f.FindBomberOf(0)->Abilities.B.Ability = AssetRefAbilityData(kAddRange.Guid); }},
        {"PowerUpsToSpawn", [](Frame& f) { f.FindBomberOf(0)->Pinata = {{true}, 1}; }},
        {"CurrentEndpointIndex", [](Frame& f) { f.Global().BattleRoyale.CurrentEndpointIndex = 40; }},
        {"AvailableWaypointCount", [](Frame& f) { f.Global().TutorialData.AvailableWaypointCount = 11; }},
        {"Type", [](Frame& f) { f.SetCell({.Type = CellType{4}}); }},
    };
    const auto match = BusyMatch();
    const Bytes sound = match->f.Serialize();
    Frame damaged(match->context);
    for (const auto& [field, damage] : kFaults) {
        // Starts again from the intact state, so each fault is tested alone.
        damaged.CopyFrom(match->f);
        damage(damaged);
        EXPECT_THAT([&] { match->f.Deserialize(damaged.Serialize()); }, FailsSaying<FormatError>(field));
    }
    EXPECT_THROW(match->f.Deserialize(ByteView(sound).first(sound.size() - 1)), FormatError);
    EXPECT_THROW(match->f.Deserialize(TestMatch(ArenaConfig("warehouse", GameMode::Brawl, 5), 4).f.Serialize()),
                 FormatError);
    const std::vector<ByteView> blocks = lockstep::UnpackBlocks(sound);
    // This block decodes without trouble but holds one cell, so only a comparison with the size of
    // the grid can refuse it.
    const Bytes oneCell = lockstep::Encode(std::vector<CellData>(1));
    EXPECT_THAT([&] { match->f.Deserialize(lockstep::PackBlocks({blocks[0], blocks[1], blocks[2], oneCell})); },
                FailsSaying<FormatError>("number of cells"));
    // Every refused load went into this same frame. Equal bytes show that checking is finished
    // before anything is written.
    EXPECT_EQ(match->f.Serialize(), sound);
}

// After CopyFrom both frames refer to the same records. Loading a snapshot from before the round
// must give the copy a new, empty set and not clear the shared one.
TEST(Snapshot, ReplacesThePlayerRecordsWithoutTouchingFramesThatShareThem) {
    TestMatch match(PictureConfig({"1 . 2"}), 2);
    const Bytes withoutRecords = match.f.Serialize();
    match.Begin({Loadout()});
    Frame copy(match.context);
    copy.CopyFrom(match.f);
    copy.Deserialize(withoutRecords);
    EXPECT_EQ(copy.GetPlayerData(0), nullptr);
    EXPECT_NE(match.f.GetPlayerData(0), nullptr);

    // The dump lists each stored record by its player's index alone.
    EXPECT_THAT(match.f.DumpFrame(), HasSubstr("\nRuntimePlayer 0\nGlobals\n"));
    EXPECT_THAT(copy.DumpFrame(), Not(HasSubstr("RuntimePlayer")));
}

// Resetting a crate changes the grid alone, so the checksum moves only in the cross-platform form.
// A changed bomber field must move it in both.
TEST(Checksum, CoversTheGridOnlyInItsCrossPlatformForm) {
    for (const bool crossPlatform : {true, false}) {
        TestMatch match(PictureConfig({"1 x 2"}),
                        {.PlayerCount = 2, .ChecksumCrossPlatformDeterminism = crossPlatform});
        const uint64_t before = match.f.CalculateChecksum();
        match.f.GetCell(Point{1, 0}).Reset(match.f);
        const uint64_t after = match.f.CalculateChecksum();
        EXPECT_EQ(after != before, crossPlatform);
        match.Man(1).Fields.MaxBombs = 7;
        EXPECT_NE(match.f.CalculateChecksum(), after);
        EXPECT_THAT(match.f.DumpFrame(), HasSubstr("Entities.VuzoraVad[1].Fields.MaxBombs = 7\n"));
    }
}

}  // namespace
}  // namespace fizzwick::Simulation

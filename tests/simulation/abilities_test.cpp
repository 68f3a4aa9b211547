/*
 * Plays short matches on small pictured arenas and checks what each ability does to its user, the
 * others and the cells. Play() builds a fresh match in which player 0 holds the ability under
 * test; a test then presses or holds buttons for some ticks, and the events gathered by Listen()
 * tell what happened on the way. Slot() and Config() look at the match last played, so after a
 * second Play() nothing gathered from the first may be used. Points count columns from the left
 * edge, while Position() counts from the arena's middle.
 */
#include "simulation/abilities/abilities.h"

#include <gmock/gmock.h>

#include "simulation_rig/test_match.h"

namespace fizzwick::Simulation {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

const Input kUse{.AbilityA = true};

/// Player 0 has the ability in slot A and faces right; everyone else has a shield.
class Ability : public testing::Test {
protected:
    TestMatch& Play(KnownAsset<AbilityData> ability, const RuntimeConfig& config, SharedAssets assets = TestAssets()) {
        const int players = static_cast<int>(config.BotRandomNumbers.size());
        match_.emplace(config, lockstep::SessionConfig{.PlayerCount = players}, std::move(assets));
        std::vector records(players, Loadout(kShieldAbility));
        records[0] = Loadout(ability);
        match_->BeginInOrder(records);
        match_->Man(0).Fields.LookDirection = Direction::Right;
        return *match_;
    }

    TestMatch& Play(KnownAsset<AbilityData> ability, const char* row) { return Play(ability, PictureConfig({row})); }

    AbilityContainer& Slot() { return match_->Man(0).Abilities.A; }
    const RuntimeConfig& Config() { return match_->f.RuntimeConfig(); }
    int Ticks(FP seconds) { return CeilToInt(seconds / match_->f.DeltaTime()); }

    /// From the start of the cooldown: an early press is refused, and the charge comes on time.
    void ExpectCooldown(FP seconds) {
        match_->RunUntil([&] { return Slot().State == AbilityState::Disabled; });
        const auto& refused = match_->Listen<EventAbilityNotCharged>();
        match_->Press(0, kUse);
        EXPECT_THAT(refused, SizeIs(1));
        // Part of the cooldown has gone by when this count starts, on reaching Disabled and on the
        // press, hence the 2 ticks less and the leeway of one.
        EXPECT_NEAR(match_->RunUntil([&] { return Slot().IsReady(); }), Ticks(seconds) - 2, 1);
    }

    // Rebuilds the test assets with the given members set on the asset of that guid; a guid that
    // matches none leaves them as they were. Setting `Type` turns the asset into another kind of
    // ability or item.
    static SharedAssets AssetsWith(std::string_view guid, const char* members) {
        Json assets = Json::Array();
        const Json changes = Json::Parse(members);
        for (Json asset : TestAssets()->ToJson().Items()) {
            for (const JsonMember& member : changes.Members()) {
                if (asset.At("Guid").AsText() == guid) asset.Set(member.name, member.value);
            }
            assets.Add(asset);
        }
        return std::make_shared<lockstep::AssetDatabase>(SimulationAssetTypes(), assets);
    }

private:
    std::optional<TestMatch> match_;
};

auto Steps(auto... ids) {
    return ElementsAre(Field(&EventAbilityCustomEvent::ID, ids)...);
}

TEST_F(Ability, StunWindsUpDashesAndStunsTheFirstInItsWay) {
    TestMatch& match = Play(kStunAbility, "1 . . . 2 . 3");
    const auto& steps = match.Listen<EventAbilityCustomEvent>();
    match.Press(0, kUse);
    match.Run(Ticks(Config().StunUpgrades[0].Anticipation) - 1);
    EXPECT_EQ(match.Man(0).Position(), (FPVector2{-3, 0}));

    match.RunUntil<EventVerizivodStunned>();
    // Column 3 is the last before the victim, who stands in column 4, which is -3 + 4 = 1 from the
    // middle.
    EXPECT_EQ(match.Where(0), (Point{3, 0}));
    EXPECT_THAT(steps, Steps(Stun::kDashStarted, Stun::kHitBomber));
    match.Press(1, {.Direction = Direction::Right, .Drop = true, .AbilityA = true});
    EXPECT_EQ(match.Man(1).Position(), (FPVector2{1, 0}));
    EXPECT_FALSE(match.Man(1).Fields.Shielded);
    EXPECT_EQ(match.ContentAt({4, 0}), CellContent::None);

    EXPECT_EQ(match.Man(0).Fields.Speed, match.f.Settings().VuzoraVadInitialSpeed);
    ExpectCooldown(Config().StunUpgrades[0].Cooldown);
    EXPECT_FALSE(match.Man(1).Fields.Stunned);
}

TEST_F(Ability, StunEndsAtOnceAgainstAWallAndNeverPassesWhereACrateStood) {
    TestMatch& blocked = Play(kStunAbility, "1 # .");
    const auto& steps = blocked.Listen<EventAbilityCustomEvent>();
    blocked.Press(0, kUse);
    // Against the wall the dash starts and ends within the press. Steps of one moment are listed
    // in reverse, unlike those of the test above, which lie ticks apart.
    EXPECT_THAT(steps, Steps(Stun::kHitWall, Stun::kDashStarted)) << "newest first";
    EXPECT_EQ(Slot().State, AbilityState::Disabled);

    TestMatch& match = Play(kStunAbility, "1 . . x . . .");
    match.Press(0, kUse);
    // The crate goes after the press, yet the dash still ends in column 2, in front of where it
    // was: how far it leads was settled with the crate in place.
    match.f.GetCell(Point{3, 0}).Reset(match.f);
    match.RunUntil<EventAbilityDeactivated>();
    EXPECT_EQ(match.Where(0), (Point{2, 0}));
}

TEST_F(Ability, JumpLeapsOneObstacleAndLandsCentred) {
    TestMatch& match = Play(kJumpAbility, "1 # . . .");
    match.Press(0, kUse);
    EXPECT_EQ(match.RunUntil([&] { return Slot().IsActive(); }), 10) << "twelve ticks, counting that of the press";
    match.RunUntil<EventAbilityDeactivated>();
    EXPECT_EQ(match.Man(0).Position(), (FPVector2{0, 0}));
    EXPECT_EQ(match.Man(0).Fields.Speed, match.f.Settings().VuzoraVadInitialSpeed);
    ExpectCooldown(Config().JumpUpgrades[0].Cooldown);
}

TEST_F(Ability, JumpNeedsAnObstacleAndAPlaceToLand) {
    // In turn: nothing to leap, a crate where the jump would land, a landing beyond the edge, and
    // the edge itself ahead.
    for (const char* row : {"1 . .", "1 # x", ". 1 #", ". . 1"}) {
        TestMatch& match = Play(kJumpAbility, row);
        const auto& uses = match.Listen<EventAbilityActivated>();
        match.Press(0, kUse);
        EXPECT_THAT(uses, IsEmpty()) << row;
        EXPECT_TRUE(Slot().IsReady() && match.Man(0).Fields.CanMove) << row;
    }
}

TEST_F(Ability, JumpTakesOffWhateverItsAnimationLengthAndDiesOverAWipedCell) {
    for (const char* frames :
         {R"({"animationFrames": []})", R"({"animationFrames": [0.5]})", R"({"animationFrames": [3.3]})"}) {
        TestMatch& match = Play(kJumpAbility, PictureConfig({"1 . ."}), AssetsWith("jump-ability", frames));
        match.f.WipeCell(match.f.GetCell(Point{1, 0}));
        match.Press(0, kUse, 20);
        // Death proves the take-off, since a bomber who stayed in column 0 would not meet the
        // wiped cell.
        EXPECT_TRUE(match.Man(0).Fields.Deceased) << frames;
    }
}

TEST_F(Ability, APunchAtAnyMomentOfAJumpLeavesItToLandAsEver) {
    // Take-off comes twelve ticks in, so these delays put the punch into the wind-up as well as
    // after it. From delay 1 on the bomber turns to the open column above, where a dash would
    // carry it away from (2, 0).
    for (int delay = 0; delay < 25; ++delay) {
        SCOPED_TRACE(delay);
        TestMatch& match = Play(kJumpAbility, PictureConfig({". # #", ". # #", "1 # ."}));
        match.Man(0).Abilities.B.Equip(kStunAbility);
        match.Hold(0, kUse);
        match.Run(delay);
        match.Hold(0, {.Direction = delay > 0 ? Direction::Up : Direction::None, .AbilityA = true, .AbilityB = true});
        match.Run(90);
        EXPECT_EQ(match.Where(0), (Point{2, 0}));
        EXPECT_EQ(Slot().State, AbilityState::Disabled);
        EXPECT_EQ(match.Man(0).Fields.Speed, match.f.Settings().VuzoraVadInitialSpeed);
    }
}

TEST_F(Ability, GhostLastsItsTime) {
    TestMatch& match = Play(kGhostAbility, "1 . .");
    match.Press(0, kUse);
    // The press has used up the first tick of the duration.
    EXPECT_EQ(match.RunUntil([&] { return !match.Man(0).IsAbilityActive(kGhostAbility); }),
              Ticks(Config().GhostUpgrades[0].Duration) - 1);
    ExpectCooldown(Config().GhostUpgrades[0].Cooldown);
}

TEST_F(Ability, ShieldKeepsFlamesAndPunchesOffWhileItLasts) {
    TestMatch& match = Play(kStunAbility, "1 2 . # 3");
    match.Press(1, kUse);
    match.Press(0, kUse);
    match.PlaceBomb(0, {2, 0}).Detonate(false);
    match.Run(20);
    EXPECT_FALSE(match.Man(1).Fields.Stunned || match.Man(1).Fields.Deceased);

    TestMatch& own = Play(kShieldAbility, "1 . .");
    own.Press(0, kUse);
    EXPECT_EQ(own.RunUntil([&] { return !own.Man(0).Fields.Shielded; }),
              Ticks(Config().ShieldUpgrades[0].Duration) - 1);
    ExpectCooldown(Config().ShieldUpgrades[0].Cooldown);
}

TEST_F(Ability, BuildRaisesABlockOnlyInAnEmptyCell) {
    // A bomber, a crate and the arena's edge each rule the block out, and the refused press costs
    // no charge.
    for (const char* row : {"1 2 .", "1 x .", ". . 1"}) {
        Play(kBuildAbility, row).Press(0, kUse);
        EXPECT_TRUE(Slot().IsReady()) << row;
    }
    TestMatch& match = Play(kBuildAbility, "1 . .");
    match.Press(0, kUse);
    match.Press(0, {.Direction = Direction::Right}, 20);
    EXPECT_EQ(match.ContentAt({1, 0}), CellContent::BuiltBlock);
    EXPECT_EQ(match.Man(0).Position(), (FPVector2{-1, 0}));
    ExpectCooldown(Config().BuildUpgrades[0].Cooldown);
}

TEST_F(Ability, AKickPassesOnToTheNextBombWhichStunsWhomItRunsInto) {
    TestMatch& match = Play(kKickAbility, "1 . . . . . . 2 .");
    const auto& stuns = match.Listen<EventVerizivodStunned>();
    const Bomb& first = match.PlaceBomb(1, {1, 0});
    const Bomb& second = match.PlaceBomb(1, {4, 0});
    match.Press(0, kUse);
    match.RunUntil<EventVerizivodStunned>();

    // The middle is column 4. The first bomb halts in column 3, before the cell of the bomb it
    // hit, and that one in column 6, before the bomber in 7.
    EXPECT_EQ(first.Position(), (FPVector2{-1, 0}));
    EXPECT_EQ(second.Position(), (FPVector2{2, 0}));
    EXPECT_EQ(match.f.GetCell(Point{6, 0}).Data.Bomb, second.EntityRef());
    // Both bombs are the victim's own; the stun is still put down to the kicker.
    EXPECT_EQ(stuns[0].stunningMan, match.Man(0).EntityRef());
    EXPECT_EQ(match.Man(1).Fields.StunTime, Config().KickUpgrades[0].StunDuration);
}

TEST_F(Ability, ASecondKickStopsTheSlidingBombAndAMissCostsTheCooldown) {
    RuntimeConfig config = PictureConfig({"1 . . . . . . . ."});
    // Without a cooldown the second kick can come while the bomb still slides; left alone it would
    // have gone on past column 3.
    config.KickUpgrades[0].Cooldown = 0;
    TestMatch& match = Play(kKickAbility, config);
    const Bomb& bomb = match.PlaceBomb(0, {1, 0});
    match.Press(0, kUse, 12);
    match.Press(0, kUse, 40);
    EXPECT_EQ(bomb.Position(), (FPVector2{-1, 0}));

    TestMatch& miss = Play(kKickAbility, "1 . .");
    const auto& steps = miss.Listen<EventAbilityCustomEvent>();
    miss.Press(0, kUse);
    ExpectCooldown(Config().KickUpgrades[0].Cooldown);
    EXPECT_THAT(steps, Steps(KickBomb::kMissed));
}

TEST_F(Ability, DyingInAKicksWindUpLeavesItUsableNextRound) {
    TestMatch& match = Play(kKickAbility, "1 . 2");
    match.Press(0, kUse);
    match.Man(0).Die(match.f);
    match.RunUntil<EventRoundStarted>();
    // Listening starts in the new round, so anything gathered in the next 20 ticks would be the
    // old wind-up playing on.
    const auto& steps = match.Listen<EventAbilityCustomEvent>();
    match.Run(20);
    EXPECT_THAT(steps, IsEmpty());
    match.Press(0, kUse, 20);
    EXPECT_THAT(steps, SizeIs(1));
}

TEST_F(Ability, RemoteBombIsSteeredWhileItsOwnerStands) {
    TestMatch& match = Play(kRemoteAbility, "1 . . . . 2 . # 3");
    match.Press(0, kUse);
    const Bomb& bomb = *match.f.GetBomb(Slot().Bomb);
    // The direction goes to the bomb, not to its owner. The bomb stops in column 4, in front of
    // the bomber in 5, while the owner stays in column 0.
    match.Press(0, {.Direction = Direction::Right}, 120);
    EXPECT_EQ(bomb.Position(), (FPVector2{0, 0})) << "a bomber stops it";
    EXPECT_EQ(match.Man(0).Position(), (FPVector2{-4, 0}));

    match.RunUntil<EventAbilityDeactivated>();
    EXPECT_TRUE(match.Man(1).Fields.Deceased);
    ExpectCooldown(Config().RemoteUpgrades[0].Cooldown);
    match.Walk(0, "R");
}

TEST_F(Ability, RemoteBombSteeredAgainstTheSideOfABeltIsCarriedOn) {
    TestMatch& match = Play(kRemoteAbility, "1 > > > > > .");
    match.Press(0, kUse);
    const Bomb& bomb = *match.f.GetBomb(Slot().Bomb);
    match.Hold(0, {.Direction = Direction::Right});
    match.Run(20);
    const FP from = bomb.Position().X;
    match.Hold(0, {.Direction = Direction::Up});
    match.Run(30);
    // Up leads nowhere in an arena of one row, so only the belt moves the bomb. Its speed is given
    // per tick, and 30 ticks of it are the least to expect.
    EXPECT_GE(bomb.Position().X - from, match.f.Settings().DefaultConveyorBeltSpeed * 30);
}

TEST_F(Ability, TriggerBombWaitsForTheSecondPressAndThenForItsDelay) {
    // Half a second is 30 ticks, and even a delay of nothing leaves 15 before the bomb goes off.
    for (const auto& [delay, ticks] : {std::pair{FP(1) / 2, 30}, {FP(0), 15}}) {
        RuntimeConfig config = PictureConfig({"1 . . . ."});
        config.TriggerUpgrades[0].Delay = delay;
        TestMatch& match = Play(kTriggerAbility, config);
        match.Press(0, kUse);
        const Bomb& bomb = *match.f.GetBomb(Slot().Bomb);
        match.Walk(0, "RRR");
        // 240 ticks outlast the ordinary fuse of 180, so this bomb does wait for the second press.
        match.Run(240);
        EXPECT_TRUE(Slot().IsReady());
        match.Press(0, kUse);
        EXPECT_EQ(match.RunUntil([&] { return bomb.Fields.Exploding; }), ticks - 1);
        // The cooldown runs from the second press, so the ticks of the delay are already off it.
        ExpectCooldown(Config().TriggerUpgrades[0].Cooldown - match.f.DeltaTime() * ticks);
    }
}

TEST_F(Ability, GoesByTheRowOfThePlayersLevel) {
    RuntimeConfig config = PictureConfig({"1 . ."});
    // Each row ends in a number of its own, so the cooldown tells which row was read: 2 is the
    // second of the shield, 4 the first of the ghost.
    config.ShieldUpgrades = {{{{2, 0}, 1}}, {{{2, 0}, 2}}, {{{3, 0}, 3}}};
    config.GhostUpgrades = {{{{2, 0}, 4}}, {{{2, 0}, 5}}};
    TestMatch match(config, 1);
    match.Begin({Loadout(kShieldAbility, kGhostAbility, 2)});
    match.Hold(0, {.AbilityA = true, .AbilityB = true});
    match.Run();
    EXPECT_EQ(match.Man(0).Abilities.A.Cooldown, 2);
    EXPECT_EQ(match.Man(0).Abilities.B.Cooldown, 4);
}

TEST_F(Ability, DoesNothingInAMatchWithoutAbilities) {
    RuntimeConfig config = PictureConfig({"1 . ."});
    config.EnableAbilities = false;
    Play(kShieldAbility, config).Press(0, kUse);
    EXPECT_TRUE(Slot().IsReady());
}

TEST_F(Ability, OnAPickUpATapUsesAndAHoldSwapsOnce) {
    TestMatch& match = Play(kBuildAbility, "1 . . # 2");
    match.f.GetCell(Point{0, 0}).SpawnAbility(match.f, kGhostAbility);
    match.Hold(0, kUse);
    // After five ticks it is still open whether this is a tap or a hold, so nothing is built yet;
    // the release below makes it a tap and raises the block.
    match.Run(5);
    EXPECT_EQ(match.ContentAt({1, 0}), CellContent::None);
    match.Press(0, {});
    EXPECT_EQ(match.ContentAt({1, 0}), CellContent::BuiltBlock);

    // A copy of the frame from before the swap has to keep the old ability, so a swap may not
    // write to player data that frames share.
    Frame before(match.context);
    before.CopyFrom(match.f);
    const auto& swaps = match.Listen<EventPlayerSwitchedAbility>();
    // Far longer than a swap takes: still holding on, the bomber must not take back what it has
    // just put into the cell.
    match.Press(0, kUse, 200);
    EXPECT_THAT(swaps, SizeIs(1));
    EXPECT_EQ(Slot().Ability, kGhostAbility);
    EXPECT_EQ(Slot().State, AbilityState::Disabled) << "it inherits the cooldown";
    EXPECT_EQ(match.f.GetCell(Point{0, 0}).Data.AbilityData, kBuildAbility);
    EXPECT_EQ(before.GetPlayerData(0)->AbilityA, "build-ability") << "so a rollback takes the swap back";

    match.Press(0, {.AbilityB = true}, 60);
    EXPECT_EQ(match.ContentAt({0, 0}), CellContent::None) << "an empty slot leaves nothing behind";

    match.Man(1).Die(match.f);
    match.RunUntil<EventRoundStarted>();
    EXPECT_EQ(Slot().Ability, kGhostAbility);
    EXPECT_EQ(match.Man(0).Abilities.B.Ability, kBuildAbility);
}

TEST_F(Ability, ASwapDuringATakeOffFreesTheBomber) {
    TestMatch& match =
        Play(kJumpAbility, PictureConfig({"1 # ."}), AssetsWith("jump-ability", R"({"animationFrames": [60]})"));
    // The take-off is 60 frames long, so the swap comes in the middle of it. A leftover wish to
    // jump or a lock on moving would otherwise outlive the jump ability.
    match.Press(0, kUse);
    match.f.GetCell(Point{0, 0}).SpawnAbility(match.f, kTriggerAbility);
    match.Press(0, kUse, 50);
    EXPECT_EQ(Slot().Ability, kTriggerAbility);
    EXPECT_FALSE(Slot().WantToActivate);
    EXPECT_TRUE(match.Man(0).Fields.CanMove);
}

TEST_F(Ability, KindsThatNothingGrantsWorkWhenAnAssetNamesThem) {
    TestMatch& speedy = Play(kGhostAbility, PictureConfig({"1 . ."}),
                             AssetsWith("ghost-ability", R"({"Type": "Speedy", "AdditionalSpeed": 1})"));
    speedy.Hold(0, kUse);
    speedy.Run();
    EXPECT_GT(speedy.Man(0).Fields.Speed, 1);
    // The extra speed lasts a single tick, even with the button held.
    speedy.Run();
    EXPECT_LT(speedy.Man(0).Fields.Speed, 1);

    TestMatch& giver =
        Play(kGhostAbility, PictureConfig({"1 . ."}), AssetsWith("ghost-ability", R"({"Type": "SpawnPowerUp"})"));
    giver.f.NewRNG().Random();
    giver.Press(0, kUse);
    EXPECT_EQ(giver.f.GetCell(Point{1, 0}).Data.PowerUpData, kAddCapacity) << "the second draw of seed 1 is 0.737";

    TestMatch& cursed =
        Play(kGhostAbility, PictureConfig({"1 . ."}), AssetsWith("add-range", R"({"Type": "DecreaseRange"})"));
    // The first item takes the reach from 2 to 1, and the second leaves it there, as 1 is the
    // least.
    cursed.Man(0).Fields.BombReach = 2;
    for (const int x : {1, 2}) cursed.f.GetCell(Point{x, 0}).SpawnPowerUp(cursed.f, ItemType::Range);
    cursed.Walk(0, "RR");
    EXPECT_EQ(cursed.Man(0).Fields.BombReach, 1);
}

}  // namespace
}  // namespace fizzwick::Simulation

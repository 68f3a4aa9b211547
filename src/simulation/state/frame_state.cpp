/*
 * Decides whether a snapshot can serve as the state of a running match. A FieldCheck first goes
 * through the fields one by one; after that come the rules that tie fields to each other, to the
 * array sizes and to the match. The limits of the match come from the frame `f`, not from the
 * state under test. Within each check, whatever bounds a loop or an index is tested before it is
 * used.
 */
#include "simulation/state/frame_state.h"

#include <bitset>

#include "lockstep/hfsm.h"
#include "simulation/assets/map_preset.h"
#include "simulation/field_check.h"
#include "simulation/frame.h"

namespace fizzwick::Simulation {
namespace {

constexpr int kLargestNumber = 4 * lockstep::kMaxTick;
/// More than one for each cell of the largest grid.
constexpr int kLongestFlame = 20'000;

// cmp_less compares signed with unsigned by value, so both int and size_t counts work. Where the
// count itself is a legal value, callers pass one more: 65 lets a pool of 64 bombs be full.
bool IsIndex(int index, auto count) {
    return index >= 0 && std::cmp_less(index, count);
}

/// Every slot that was ever used is on exactly one of the two lists, with the flags to match.
template <class T>
void CheckLinks(const EntityPool<T>& pool, const FieldCheck& check) {
    const int count = pool.Header.Count;
    // Comes first because the walks below use Count as the bound for indexing Slots and `seen`.
    check.Expect(IsIndex(count, T::MAX_COUNT + 1), "a pool's Count");

    std::bitset<T::MAX_COUNT> seen;
    const auto walk = [&](int index, bool used) {
        int previous = EntityHeader::kNoSlot;
        while (index != EntityHeader::kNoSlot) {
            // The range test has to precede the lookup in `seen`. Refusing a slot seen before
            // catches loops and slots on both lists, and ends the walk after at most Count steps.
            check.Expect(IsIndex(index, count) && !seen[index], "a link between slots");
            seen.set(index);
            const EntityHeader& header = pool.Slots[index].Header;
            // A used slot must name the slot the walk came from, since Free unlinks through Prev.
            // Entities waiting to be destroyed are not live and so are refused. The freed list is
            // only followed through Next, so its Prev is not tested.
            check.Expect(used ? header.IsLive() && header.Prev == previous : header.Flags == 0, "a slot's header");
            previous = std::exchange(index, header.Next);
        }
    };
    walk(pool.Header.UsedPtr, true);
    walk(pool.Header.FreePtr, false);

    for (int index = 0; index < T::MAX_COUNT; ++index) {
        const EntityHeader& header = pool.Slots[index].Header;
        check.Expect(index < count ? seen[index] : header.Flags == 0, "a slot on no list");
        check.Expect(header.Ref.Index == index && header.Ref.Type == T::kType && header.Ref.Version > 0,
                     "a slot's Ref");
    }
}

void CheckPosition(const Entity& entity, const Frame& f, const FieldCheck& check) {
    check.Expect(f.Bounds().Clamp(entity.Position()) == entity.Position(), "Position");
}

void CheckBomber(const VuzoraVad& man, const Frame& f, const FieldCheck& check) {
    CheckPosition(man, f, check);
    check.Expect(IsIndex(man.Player().Index(), std::max(f.PlayerCount(), f.GetPlayerCount())), "Player");
    check.Expect(man.Abilities.A.Ability.IsValid() && man.Abilities.B.Ability.IsValid(), "Ability");
    // Strictly less, because a bomb's Power is the reach plus one: 19,999 gives the 20,000 that
    // CheckEntities still allows.
    check.Expect(man.Fields.BombReach < kLongestFlame, "BombReach");

    const Pinata& pinata = man.Pinata;
    // Binds only while the timer runs, so an idle pinata may hold 0.
    const bool hasEnough = pinata.PowerUpsToSpawn >= 1 && pinata.PowerUpsToSpawn <= man.TotalPowerUpCount();
    check.Expect(!pinata.Timer.StartTimer || hasEnough, "PowerUpsToSpawn");
}

void CheckEntities(const Entities& entities, const Frame& f, const FieldCheck& check) {
    // The links must be proved before any walk with All, which follows them without a bound and
    // could run out of the array or in circles.
    CheckLinks(entities.Bombers, check);
    CheckLinks(entities.Bombs, check);
    check.Expect(std::ranges::distance(entities.Bombers.All(false)) == f.GetPlayerCount(), "the number of bombers");
    for (const VuzoraVad& man : entities.Bombers.All(false)) CheckBomber(man, f, check);
    for (const Bomb& bomb : entities.Bombs.All(false)) {
        CheckPosition(bomb, f, check);
        check.Expect(bomb.Fields.Power <= kLongestFlame, "Power");
    }
}

void CheckGlobals(const Globals& globals, const Frame& f, const FieldCheck& check) {
    const RuntimeConfig& config = f.RuntimeConfig();
    // A snapshot can't bring its own tick length, map or settings; they have to equal those of the
    // match.
    check.Expect(globals.DeltaTime == f.SessionConfig().DeltaTime(), "DeltaTime");
    check.Expect(globals.Map == AssetRef<MapAsset>(config.Map), "Map");
    check.Expect(globals.VVSettings == kSettings, "VVSettings");

    const BattleRoyale& zone = globals.BattleRoyale;
    // At least 1, so that index 0 passes in a match without zone speeds. With three speeds, 0 to 2
    // pass.
    const size_t speeds = std::max<size_t>(config.BattleRoyaleConfig.ZoneSpeed.size(), 1);
    check.Expect(IsIndex(zone.CurrentZoneIndex, speeds), "CurrentZoneIndex");
    // Measured against the array rather than EndPointCount, so a zone not yet set up, with index 0
    // and no endpoints, passes. Endpoint() can then read the array without throwing.
    check.Expect(IsIndex(zone.CurrentEndpointIndex, zone.AvailableEndpoints.size()), "CurrentEndpointIndex");
    check.Expect(IsIndex(zone.EndPointCount, zone.AvailableEndpoints.size() + 1), "EndPointCount");

    const TutorialData& tutorial = globals.TutorialData;
    check.Expect(IsIndex(tutorial.CurrentWaypointIndex, tutorial.Waypoints.size() + 1), "CurrentWaypointIndex");
    check.Expect(IsIndex(tutorial.AvailableWaypointCount, tutorial.Waypoints.size() + 1), "AvailableWaypointCount");
}

void CheckGrid(const std::vector<CellData>& grid, GridBounds bounds, const FieldCheck& check) {
    // The size must match before the loop indexes the grid by the cell count of the match.
    check.Expect(std::ssize(grid) == bounds.CellCount(), "the number of cells");
    for (int index = 0; index < bounds.CellCount(); ++index) {
        check.Expect(grid[index].Point == bounds.PointAt(index), "a cell's Point");
    }
}

}  // namespace

void CheckFrameState(const FrameState& state, const Frame& f) {
    FieldCheck check("snapshot", kLargestNumber, &f.Assets());
    check("Globals", state.globals);
    check("Entities", state.entities);
    check("Grid", state.grid);

    // The state must come with a player map, even an empty one, as the pointer is followed here.
    for (const auto& [player, data] : *state.players)
        check.Expect(IsIndex(player, f.PlayerCount()), "a record's player");
    CheckGlobals(state.globals, f, check);
    CheckEntities(state.entities, f, check);
    CheckGrid(state.grid, f.Bounds(), check);
}

}  // namespace fizzwick::Simulation

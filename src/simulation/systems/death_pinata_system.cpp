/*
 * Throws a dead bomber's power-ups back into the arena one at a time. VuzoraVad::Die sets the
 * number and starts the timer; when it runs out, an item takes a free slot in Globals and hops
 * from cell to cell until Land finds an empty one. A slot is free while its Type is None, so the
 * Type is set only after the first hop has succeeded.
 */
#include "simulation/systems/death_pinata_system.h"

#include <algorithm>

#include "simulation/frame.h"

namespace fizzwick::Simulation {
namespace {

constexpr std::array kThrowDirections = {Direction::Down, Direction::Left, Direction::Right, Direction::Up};

/// The bomber must hold at least one.
ItemType TakeRandomItem(VuzoraVad& man) {
    constexpr std::array kKinds = {ItemType::Range, ItemType::Capacity, ItemType::Speed};
    const std::array counts = {&man.Pinata.RangeCount, &man.Pinata.CapacityCount, &man.Pinata.SpeedCount};
    // Redraws until it hits a kind that is held, so with Range 5 and Speed 1 both are equally
    // likely. With none held the loop would never end.
    while (true) {
        const int kind = man.Fields.RNG.Next(0, 3);
        if (*counts[kind] <= 0) continue;
        --*counts[kind];
        return kKinds[kind];
    }
}

/// False at the edge of the arena.
bool StartHop(const Frame& f, DroppedItem& item, const CellData& from) {
    const CellData to = f.GetNeighbor(from, item.Direction);
    if (!to.IsValid()) return false;
    item.CurrentPosition = from.Point;
    item.NextPosition = to.Point;
    item.Timer = f.Settings().PinataItemJumpDuration;
    return true;
}

void ProcessDeathPinata(Frame& f, VuzoraVad& man) {
    Timer& timer = man.Pinata.Timer;
    if (!timer.StartTimer) return;
    if (timer.Time > 0) {
        timer.Time -= f.DeltaTime();
        return;
    }
    timer.Time = f.Settings().PinataTimeBeforeDropStarts;

    auto& items = f.Global().DroppedItems;
    const auto item = std::ranges::find(items, ItemType::None, &DroppedItem::Type);
    if (item == items.end()) {
        f.LogError("All item slots in use, stopping pinata.");
        timer.StartTimer = false;
        return;
    }

    item->Direction = kThrowDirections[man.Fields.RNG.Next(0, 4)];
    // At the edge the slot stays free and no power-up is taken. The next try, with a newly drawn
    // direction, comes after another full interval.
    if (!StartHop(f, *item, f.GetCell(man.Position()))) return;
    item->Type = TakeRandomItem(man);
    f.Events().ItemDropped(static_cast<int>(item - items.begin()));
    if (--man.Pinata.PowerUpsToSpawn == 0) timer.StartTimer = false;
}

void Release(DroppedItem& item) {
    item.Type = ItemType::None;
    item.Timer = 0;
}

void Land(Frame& f, DroppedItem& item) {
    CellData cell = f.GetCell(item.NextPosition);
    if (cell.IsValid() && cell.Content == CellContent::None) {
        cell.SpawnPowerUp(f, item.Type);
        // An item over an occupied cell hops on in the same direction, and at the edge it is lost.
        f.Events().PowerUpDropped(cell);
    } else if (cell.IsValid() && StartHop(f, item, cell)) {
        return;
    }
    Release(item);
}

}  // namespace

void DeathPinataSystem::Update(Frame& f) {
    if (!f.RuntimeConfig().EnableDeathPinata) f.SystemDisable<DeathPinataSystem>();

    for (VuzoraVad& man : f.GetAllVeriziVod()) ProcessDeathPinata(f, man);
    // Runs after the throws, so a new item's first hop already counts down in the tick in which it
    // was thrown.
    for (DroppedItem& item : f.Global().DroppedItems) {
        if (item.Type == ItemType::None) continue;
        if (item.Timer > 0) {
            item.Timer -= f.DeltaTime();
        } else {
            Land(f, item);
        }
    }
}

void DeathPinataSystem::OnRoundFinished(Frame& f) {
    for (DroppedItem& item : f.Global().DroppedItems) Release(item);
}

}  // namespace fizzwick::Simulation

/*
 * Places bombs and runs their explosions. A bomb's TTL counts down to the detonation and goes up
 * while the flames last; in that second stage UpdateBomb walks the whole reach from the centre
 * outwards on every tick. Where an arm has stopped is kept in the bomb, so ReachDirection can burn
 * the same cells again without passing the obstacle.
 */
#include "simulation/systems/bomb_systems.h"

#include "simulation/frame.h"

namespace fizzwick::Simulation {
namespace {

void CheckEntity(Frame& f, const Bomb& bomb, VuzoraVad& victim) {
    if (victim.Fields.Deceased) return;
    // In the tutorial a hit is signalled even for a shielded bomber, and Kill is not called here.
    if (f.IsTutorial()) {
        f.Signal(&System::BombKilledPlayer, bomb.EntityRef(), victim.Player());
    } else if (!victim.Fields.Shielded) {
        bomb.Kill(f, victim);
    }
}

void BreakBlock(Frame& f, const Bomb& bomb, const CellData& block) {
    if (f.IsTutorial()) return f.Signal(&System::BombDestroyedCell, bomb.EntityRef(), block);

    CellData after = block;
    after.Loot(f, bomb);
    f.Events().BlockChanged(block, after);
    f.Events().BlockDestroyed(bomb.Fields.Owner);
}

bool SetOffOtherBomb(Frame& f, const Bomb& bomb, const CellData& cell) {
    Bomb* other = f.GetBomb(cell.Data.Bomb);
    if (!other || other == &bomb) return false;
    // This flame stops here; those of the other bomb grow in its own UpdateBomb.
    other->Detonate(false);
    return true;
}

/// A flame spares the power-up that it has just uncovered.
bool BurnPowerUp(Frame& f, const Bomb& bomb, const CellData& cell) {
    if (!f.RuntimeConfig().PowerUpConfig.DestroyPowerups || cell.Data.Bomb == bomb.EntityRef()) return false;
    CellData after = cell;
    after.Reset(f);
    f.Events().BlockChanged(cell, after);
    return true;
}

/// Tells whether the flame stops at this cell.
bool DestroyBlock(Frame& f, const Bomb& bomb, const CellData& cell) {
    switch (cell.Content) {
        case CellContent::FixedBlock: return true;
        case CellContent::DestructibleBlock:
        case CellContent::BuiltBlock: BreakBlock(f, bomb, cell); return true;
        case CellContent::Bomb: return SetOffOtherBomb(f, bomb, cell);
        case CellContent::PowerUp: return BurnPowerUp(f, bomb, cell);
        default: return false;
    }
}

void ReachDirection(Frame& f, Bomb& bomb, Direction direction, int reach) {
    // An arm blocked at reach 2 is disabled with a maximum of 1. On later ticks reach 2 returns
    // here, while 0 and 1 still burn whoever walks in.
    if (bomb.MaxDirectionReach(direction) < reach) {
        if (!Has(bomb.Fields.Directions, direction)) return;
        bomb.SetMaxReach(direction, reach);
    }

    const CellData cell = f.GetCell(bomb.Position() + ToVector(Offset(direction) * reach));
    if (!cell.IsValid() || DestroyBlock(f, bomb, cell)) {
        bomb.DisableDirection(direction);
        bomb.SetMaxReach(direction, reach - 1);
        return;
    }
    // Comes after the stop, so a bomber in the cell that ends the arm is not hit by it.
    f.ForEachBomberIn(cell.Point, [&](VuzoraVad& victim) { CheckEntity(f, bomb, victim); });
}

/// The bomb's own cell counts as the first of the left arm.
void BurnThings(Frame& f, Bomb& bomb, int reach) {
    ReachDirection(f, bomb, Direction::Left, reach);
    if (reach == 0) return;
    for (const Direction direction : {Direction::Right, Direction::Up, Direction::Down}) {
        ReachDirection(f, bomb, direction, reach);
    }
}

void UpdateBomb(Frame& f, Bomb& bomb) {
    // A TTL of 2 falls to 1, then to 0, and the third update detonates the bomb.
    if (bomb.Fields.TTL <= 0) bomb.Detonate(false);

    if (!bomb.Fields.Exploding) {
        --bomb.Fields.TTL;
    } else if (bomb.Done(f)) {
        f.DestroyBomb(bomb);
        bomb.FreeCell(f);
    } else {
        const int extension = bomb.Extension(f);
        for (int reach = 0; reach <= extension; ++reach) BurnThings(f, bomb, reach);
        ++bomb.Fields.TTL;
    }
}

}  // namespace

void DropSystem::Update(Frame& f) {
    if (f.IsTutorial() && f.Global().TutorialPhase == 0) return;
    for (VuzoraVad& man : f.GetAllVeriziVod()) {
        if (!man.GetInput(f).Drop.WasPressed()) continue;
        const std::optional<CellData> cell = man.FindDropCell(f);
        if (!cell || f.BlockPlayerInput()) continue;
        // CreateBomb can give null, and then the press places nothing.
        if (Bomb* bomb = f.CreateBomb()) bomb->PlaceNormal(f, man, *cell);
    }
}

void BombSystem::Update(Frame& f) {
    for (Bomb& bomb : f.GetAllBombs()) UpdateBomb(f, bomb);
}

void BombSystem::OnBombDestroy(Frame& f, const Bomb& bomb) {
    VuzoraVad* owner = f.GetVuzoraVad(bomb.Fields.Owner);
    // VuzoraVad::Reset zeroes the count, so a bomb destroyed later must not take it below 0:
    // CanDrop would then allow more than MaxBombs.
    if (owner && owner->Fields.BombsActive > 0) --owner->Fields.BombsActive;
}

void BombSystem::OnRoundFinished(Frame& f) {
    f.DestroyAllBombs();
}

}  // namespace fizzwick::Simulation

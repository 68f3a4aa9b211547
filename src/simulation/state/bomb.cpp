/*
 * Carries a bomb from placement to the end of its flame. Placing it sets the fuse and lets it take
 * over a cell, whose former content it keeps until FreeCell hands that back or burns it. Detonate
 * turns TTL from a fuse into the age of the flame, from which Extension derives the flame's length
 * and Done its end.
 */
#include "simulation/state/bomb.h"

#include "simulation/frame.h"

namespace fizzwick::Simulation {
namespace {

/// Null for anything but a single direction.
auto ReachOf(auto& fields, Direction direction) -> decltype(&fields.ReachRightUp.X) {
    switch (direction) {
        case Direction::Right: return &fields.ReachRightUp.X;
        case Direction::Up: return &fields.ReachRightUp.Y;
        case Direction::Left: return &fields.ReachLeftDown.X;
        case Direction::Down: return &fields.ReachLeftDown.Y;
        default: return nullptr;
    }
}

}  // namespace

void Bomb::PlaceNormal(Frame& f, VuzoraVad& man, const CellData& cell) {
    Place(f, man, cell, ViewTemplate::Bomb, f.Settings().DetonationTimeInTicks);
}

void Bomb::PlaceTrigger(Frame& f, VuzoraVad& man, const CellData& cell, int detonationTimeInTicks) {
    Place(f, man, cell, ViewTemplate::TriggerBomb, detonationTimeInTicks);
}

void Bomb::PlaceRemote(Frame& f, VuzoraVad& man, const CellData& cell, int detonationTimeInTicks, FP speed) {
    Place(f, man, cell, ViewTemplate::RemoteBomb, detonationTimeInTicks);
    Fields.Speed = speed;
}

void Bomb::Place(Frame& f, VuzoraVad& man, const CellData& cell, Simulation::ViewTemplate kind, int fuseTicks) {
    ++man.Fields.BombsActive;
    ViewTemplate = kind;
    Position() = f.Bounds().ToWorld(cell.Point);
    Fields.Settings = f.Global().VVSettings;
    // One more than the reach, so that the flame stands at full length for a while: at 0.25 cells
    // a tick and a reach of 2, Power is 3, Extension gives 2 for ticks 8 to 11, and Done holds
    // from tick 12.
    Fields.Power = man.Fields.BombReach + 1;
    Fields.Owner = man.EntityRef();
    Fields.Kickable = kind != ViewTemplate::RemoteBomb;
    Fields.TTL = fuseTicks;
    FillCell(f, cell);
    f.Events().BombPlaced(EntityRef());
}

void Bomb::FillCell(Frame& f, CellData cell) {
    // Needs a FreeCell before the next call, or the content saved first is overwritten and lost.
    Fields.PreviousCellContent = std::exchange(cell.Content, CellContent::Bomb);
    cell.Data.Bomb = EntityRef();
    f.SetCell(cell);
}

void Bomb::FreeCell(Frame& f) const {
    // A bomb that merely slides on puts the power-up back; only an exploding one can burn it.
    const bool burnsPowerUp = Fields.PreviousCellContent == CellContent::PowerUp && Fields.Exploding &&
                              f.RuntimeConfig().PowerUpConfig.DestroyPowerups;
    // Finds the cell by the bomb's position, so a sliding bomb has to free its old cell before it
    // crosses into the next.
    const CellData before = f.GetCell(Position());
    CellData after = before;
    after.Data.Bomb = {};
    after.Content = burnsPowerUp ? CellContent::None : Fields.PreviousCellContent;
    if (Fields.TriggeredBySuddenDeath) after.Type = CellType::Invalid;
    f.SetCell(after);
    if (burnsPowerUp) f.Events().BlockChanged(before, after);
}

void Bomb::Slide(Direction direction, FP speed, FP stunDuration, EntityRefVuzoraVad kicker) {
    Fields.Moving = true;
    Fields.MoveDirection = direction;
    Fields.Speed = speed;
    Fields.StunDuration = stunDuration;
    Fields.kickedBy = kicker;
}

void Bomb::Stop() {
    Fields.Moving = false;
    SnapToGrid(Position(), Axis::Both);
}

void Bomb::Detonate(bool suddenDeath) {
    // A second blast would set TTL back to 0 and restart the flame, reopening arms that
    // DisableDirection had closed.
    if (Fields.Exploding) return;
    Fields.TTL = 0;
    Fields.TriggeredBySuddenDeath = suddenDeath;
    Fields.Exploding = true;
    Fields.Directions = Direction::All;
}

int Bomb::Extension(const Frame& f) const {
    return FloorToInt(f.Settings().ExplosionSpeedPerTick * Fields.TTL);
}

int Bomb::MaxDirectionReach(Direction direction) const {
    const int32_t* reach = ReachOf(Fields, direction);
    return reach ? *reach : 0;
}

void Bomb::SetMaxReach(Direction direction, int reach) {
    if (int32_t* stored = ReachOf(Fields, direction)) *stored = reach;
}

void Bomb::Kill(Frame& f, VuzoraVad& victim) const {
    // An owner that no longer resolves scores nothing. A bomber's own bomb is told by address, so
    // the victim has to be the pool's entity, not a copy.
    if (const VuzoraVad* owner = f.GetVuzoraVad(Fields.Owner)) owner->Score(f).KillCount += owner == &victim ? -1 : 1;

    const CellData before = f.GetCell(victim.Position());
    CellData after = before;
    after.Reset(f);
    // A pick-up that burns with its bomber is gone from the grid, and must go from the screen too.
    if (before.HoldsPickUp()) f.Events().BlockChanged(before, after);

    f.Events().KillWithBomb(EntityRef(), victim.EntityRef());
    victim.Die(f);
}

}  // namespace fizzwick::Simulation

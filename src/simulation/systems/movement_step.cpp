/*
 * Computes one step of a bomber or bomb and writes it into the entity. Both public overloads wrap
 * the entity in a Mover and call Move, which lets the belt carry it or hands the input to Steer.
 * Each tried direction goes through CalculateMovement, which returns an end position and whether
 * the way was free but leaves the mover's own position alone, so Steer can drop a tried turn and
 * compute another. A try can still have effects: it may pass a kick on, stop another bomb or kill
 * a jumping bomber.
 */
#include "simulation/systems/movement_step.h"

#include <algorithm>

namespace fizzwick::Simulation {
namespace {

/// Just under half a cell, so that no step skips a cell.
constexpr FP kLongestStep = FP::FromRaw(31454);
// Added to the length of a step to look at the cell that the mover's front edge would enter.
constexpr FP kHalfCell = FP::FromRaw(32768);

/// The entity that moves. Exactly one of `man` and `bomb` is set.
struct Mover {
    VuzoraVad* man;
    Bomb* bomb;
    FPVector2& position;
    Movement& movement;
    FP speed;

    // False for a bomb, so the ability rules below concern bombers alone.
    bool Uses(AssetRefAbilityData ability) const { return man && man->IsAbilityActive(ability); }
};

struct Step {
    FPVector2 position;
    bool free;
};

FP SpeedOn(const Frame& f, const CellData& cell, Direction direction, FP speed) {
    if (cell.Type == CellType::ConveyorBelt) {
        const Direction belt = cell.GetCurrentDirection(f);
        if (direction == belt) {
            speed += f.Settings().DefaultConveyorBeltSpeed;
        } else if (AreOppositeDirections(direction, belt)) {
            speed -= f.Settings().DefaultConveyorBeltSpeed;
        }
    }
    // Against a belt faster than the mover the sum is negative: 0.1 against 0.15 gives -0.05,
    // which becomes 0, so the mover stands still instead of sliding backwards while it faces
    // forwards.
    return std::clamp(speed, FP(0), kLongestStep);
}

FPVector2 Advance(FPVector2 from, Direction direction, FP distance) {
    const Point unit = Offset(direction);
    return {from.X + distance * unit.X, from.Y + distance * unit.Y};
}

// Puts the mover on the middle line of the lane it runs along, by aligning the other axis. A turn
// taken a little off the centre is straightened here.
void SnapToLane(FPVector2& position, Direction direction) {
    if (direction == Direction::Left || direction == Direction::Right) SnapToGrid(position, Axis::Y);
    if (direction == Direction::Up || direction == Direction::Down) SnapToGrid(position, Axis::X);
}

/// Bombers block bombs, but never one another.
bool IsCellMovable(Frame& f, const Bomb* bomb, CellData& cell) {
    if (!bomb) return cell.Movable(f);
    // The count comes from the broadphase, so bombers must have been added to it before bombs
    // move.
    return cell.Movable(f, bomb->EntityRef()) && f.Broadphase().GetEntityCountInCell(cell.Point) == 0;
}

/// A standing bomb takes the kick over, a sliding one stops. Tells whether `bomb` goes back to its cell's centre.
bool BumpInto(Frame& f, const Bomb& bomb, const CellData& target) {
    if (target.Content != CellContent::Bomb) return true;
    Bomb* other = f.GetBomb(target.Data.Bomb);
    // A bomb that cannot take the kick yields false, but the caller still snaps the kicked one to
    // the grid.
    if (!other || !other->Fields.Kickable || other->Fields.Exploding) return false;

    if (other->Fields.Moving) {
        other->Stop();
        return true;
    }
    // Direction, speed, stun and kicker are handed on, so a bomber hit at the end of the chain is
    // stunned with the first kick's values.
    other->Slide(bomb.Fields.MoveDirection, bomb.Fields.Speed, bomb.Fields.StunDuration, bomb.Fields.kickedBy);
    return false;
}

/// Tells whether what lies in the cell where the step ends sends the mover back to the centre of `start`.
bool IsTurnedBack(Frame& f, const Mover& mover, const CellData& start, const CellData& end) {
    switch (end.Content) {
        // The comparison with the start cell lets a stunned bomber slide off a bomb that he
        // already stands on.
        case CellContent::Bomb: return end.Point != start.Point && mover.Uses(kStunAbility);
        case CellContent::BuiltBlock: return end.Point != start.Point && !mover.Uses(kJumpAbility);
        case CellContent::DeathZone:
            if (!mover.Uses(kJumpAbility)) return true;
            mover.man->Die(f);
            return false;
        case CellContent::DeathZoneEndPoint:
        case CellContent::Waypoint:
            f.LogError("[MovementSystem] Unhandled cell content: {}", EnumName(end.Content));
            return false;
        default: return false;
    }
}

// With `ignoreBombCollision` a blocked bomb neither kicks nor stops the one ahead. Bombs carried
// by a belt use this.
Step CalculateMovement(Frame& f, const Mover& mover, Direction direction, FP speed, bool ignoreBombCollision) {
    const CellData start = f.GetCell(mover.position);
    const FPVector2 centre = f.Bounds().ToWorld(start.Point);
    speed = SpeedOn(f, start, direction, speed);

    FPVector2 position = Advance(mover.position, direction, speed);
    SnapToLane(position, direction);
    // Looks half a cell beyond the step. At speed 0.1, a mover 0.3 cells short of its centre looks
    // 0.3 past it, still in its own cell; from the centre it looks 0.6 ahead, into the next.
    CellData target = f.GetCell(Advance(mover.position, direction, speed + kHalfCell));

    const bool free = IsCellMovable(f, mover.bomb, target) || mover.Uses(kJumpAbility);
    if (!free) {
        const bool bumps = mover.bomb && mover.bomb->Fields.Kickable && !ignoreBombCollision;
        if (bumps && BumpInto(f, *mover.bomb, target)) position = centre;
        // A mover blocked by the next cell stops on a cell centre. If the look ahead ends in its
        // own cell, the step stands, so it is not pinned inside a cell that itself counts as
        // blocked.
        if (target.Point != start.Point) SnapToGrid(position, Axis::Both);
    }
    if (IsTurnedBack(f, mover, start, f.GetCell(position))) position = centre;
    return {f.Bounds().Clamp(position), free};
}

/// With two directions held the mover keeps running, and turns at the first cell where it can, once per cell.
Step Steer(Frame& f, const Mover& mover, Direction input) {
    const auto stepIn = [&](Direction direction) { return CalculateMovement(f, mover, direction, mover.speed, false); };
    Movement& movement = mover.movement;
    const Direction last = movement.LastDirection;

    if (IsSingleDirection(input) || last == Direction::None) {
        movement.LastDirectionChange = Movement::kNoTurn;
        movement.LastDirection = UniqueDirection(input);
        return stepIn(movement.LastDirection);
    }

    const Point here = f.Bounds().NearestPoint(mover.position);
    // Having turned in this cell, the mover keeps its new direction until it leaves. Otherwise the
    // two held directions could take turns from tick to tick.
    if (here == movement.LastDirectionChange) return stepIn(last);

    const Direction turn = NewDirection(input, last);
    const Step step = stepIn(turn);
    if (!step.free) return stepIn(last);
    // Recorded only for a free turn. A refused one leaves the old direction in force and is tried
    // again in the next tick.
    movement = {turn, here};
    return step;
}

bool SlidesAcross(const Bomb* bomb, Direction belt) {
    if (!bomb || !bomb->Fields.Moving) return false;
    const Direction last = bomb->Movement.LastDirection;
    return last != belt && !AreOppositeDirections(last, belt);
}

bool Move(Frame& f, const Mover& mover, Direction input) {
    const CellData cell = f.GetCell(mover.position);
    const Direction belt = cell.GetCurrentDirection(f);
    const bool carried =
        cell.Type == CellType::ConveyorBelt && input == Direction::None && !SlidesAcross(mover.bomb, belt);
    // A carried entity has no speed of its own, so the belt's speed is the whole step, and its
    // last direction stays as it was.
    const Step step = carried ? CalculateMovement(f, mover, belt, 0, true) : Steer(f, mover, input);

    if (mover.bomb && step.free) {
        // Freed before filling, because a step often ends in the same cell and the other order
        // would wipe the fresh entry.
        mover.bomb->FreeCell(f);
        mover.bomb->FillCell(f, f.GetCell(step.position));
    }
    mover.position = step.position;
    return step.free;
}

}  // namespace

// Position and movement are bound by reference, so Move changes the bomber itself.
bool ComputeAndApplyMovement(Frame& f, VuzoraVad& man, Direction input) {
    return Move(f, {&man, nullptr, man.Position(), man.Movement, man.Fields.Speed}, input);
}

bool ComputeAndApplyMovement(Frame& f, Bomb& bomb, Direction input) {
    return Move(f, {nullptr, &bomb, bomb.Position(), bomb.Movement, bomb.Fields.Speed}, input);
}

}  // namespace fizzwick::Simulation

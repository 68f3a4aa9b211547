/*
 * Moves everything in four passes: bombers, bombs lying on belts, bombs steered by remote, kicked
 * bombs. The bomber pass must come first, since it refills the broadphase in which the bomb passes
 * look for bombers in the way. Each pass settles on a direction and leaves the step to
 * ComputeAndApplyMovement, whose answer then decides about belt switches, Moving flags and stuns.
 */
#include "simulation/systems/movement_system.h"

#include "simulation/frame.h"
#include "simulation/systems/movement_step.h"

namespace fizzwick::Simulation {
namespace {

void CollectPowerUp(Frame& f, VuzoraVad& man) {
    const CellData before = f.GetCell(man.Position());
    if (before.Content != CellContent::PowerUp) return;

    // A power-up whose data is not found has no effect, but is still taken off the map and
    // reported.
    if (const PowerUpData* powerUp = f.Find(before.Data.PowerUpData)) powerUp->Apply(f, man);
    CellData after = before;
    after.Reset(f);
    f.Signal(&System::PowerUpCollected, man.Player());
    f.Events().BlockChanged(before, after);
}

void UpdateVuzoravad(Frame& f, VuzoraVad& man, bool moving) {
    man.Fields.Moving = moving;
    man.UpdateRotation();
    // The look direction outlives a stop, when the last direction becomes None. SteeringOf falls
    // back on it.
    if (IsSingleDirection(man.Movement.LastDirection)) man.Fields.LookDirection = man.Movement.LastDirection;
    CollectPowerUp(f, man);
}

/// Whoever pushes in vain against the side of a belt is carried on by it.
template <class BomberOrBomb>
bool SteerOrBeCarried(Frame& f, BomberOrBomb& entity, Direction input) {
    // Kept because even a blocked step can shift the entity to a cell centre. The belt has to
    // carry it from where it really was.
    const FPVector2 from = entity.Position();
    if (ComputeAndApplyMovement(f, entity, input)) return true;

    const CellData start = f.GetCell(from);
    // If the push already went the belt's way, being carried would meet the same obstacle.
    if (start.Type != CellType::ConveyorBelt || input == start.GetCurrentDirection(f)) return false;
    entity.Position() = from;
    // A bomb that still counted as moving would slide across the belt rather than ride it.
    if constexpr (std::same_as<BomberOrBomb, Bomb>) entity.Fields.Moving = false;
    return ComputeAndApplyMovement(f, entity, Direction::None);
}

// A bomber under the stun or jump ability goes on in the direction he faces, whatever is pressed.
Direction SteeringOf(const Frame& f, const VuzoraVad& man) {
    const bool forced = man.IsAbilityActive(kStunAbility) || man.IsAbilityActive(kJumpAbility) || f.BlockPlayerInput();
    if (forced) return man.Fields.LookDirection;
    return man.GetInput(f).Direction;
}

void MoveBomber(Frame& f, VuzoraVad& man) {
    const CellType ground = f.GetCell(man.Position()).Type;
    const bool onBelt = ground == CellType::ConveyorBelt;
    const bool onSwitch = ground == CellType::ConveyorBeltSwitch;
    const Direction input = SteeringOf(f, man);

    const bool idle = man.Fields.Stunned || input == Direction::None || f.BlockPlayerInput();
    if (!man.Fields.CanMove || (idle && !onBelt)) {
        // Forgets direction and turn, so that the next walk starts afresh in whatever direction is
        // pressed.
        man.Movement = {Direction::None, Movement::kNoTurn};
        man.Fields.StandingOnSwitch = onSwitch;
        return;
    }

    const bool steersBomb = man.IsAbilityActive(kRemoteAbility);
    // A bomber who steers a bomb stands still unless a belt carries him. UpdateRemoteBombMovement
    // does the rest of his update.
    if (steersBomb && !onBelt) return;
    const bool moved = steersBomb ? ComputeAndApplyMovement(f, man, Direction::None) : SteerOrBeCarried(f, man, input);

    // `onSwitch` was read before the step, so a switch reacts in the tick after the bomber has
    // entered its cell. The stored flag makes it flip once per visit, not in each tick spent on
    // it.
    const bool wasOnSwitch = std::exchange(man.Fields.StandingOnSwitch, onSwitch);
    if (onSwitch && !wasOnSwitch && moved) f.SwitchConveyorBeltDirection();

    const bool walks = !steersBomb && !man.IsAbilityActive(kJumpAbility);
    // Being carried, jumping or steering a bomb does not count as walking.
    UpdateVuzoravad(f, man, walks && moved && input != Direction::None);
}

void UpdateVuzoravadMovement(Frame& f) {
    f.Broadphase().Reset();
    for (VuzoraVad& man : f.GetAllVeriziVod()) {
        man.Fields.Moving = false;
        if (man.Fields.Deceased) continue;
        MoveBomber(f, man);
        // Added after his own step, so bombs see where he stands now. The dead are skipped above
        // and block no bomb.
        f.Broadphase().Add(man);
    }
}

void UpdateNormalBombMovement(Frame& f) {
    for (Bomb& bomb : f.GetAllBombs()) {
        const CellData cell = f.GetCell(bomb.Position());
        // A bomber standing in the bomb's cell keeps the belt from carrying it.
        if (cell.Type == CellType::ConveyorBelt && f.Broadphase().GetEntityCountInCell(cell.Point) == 0) {
            ComputeAndApplyMovement(f, bomb, Direction::None);
        }
    }
}

void UpdateRemoteBombMovement(Frame& f) {
    if (f.BlockPlayerInput()) return;
    for (VuzoraVad& man : f.GetAllVeriziVod()) {
        const AbilityContainer* slot = man.Abilities.FindActive(kRemoteAbility);
        if (!slot || man.Fields.Deceased || man.Fields.Stunned) continue;

        if (Bomb* bomb = f.GetBomb(slot->Bomb)) {
            const Direction input = man.GetInput(f).Direction;
            const bool steered = input != Direction::None && !bomb->Fields.Exploding;
            // A bomb that finds no way does not count as moving, so a belt can take it along in a
            // later tick.
            bomb->Fields.Moving = steered && SteerOrBeCarried(f, *bomb, input);
            bomb->UpdateRotation();
        }
        // Done even if the bomb is gone, as long as the ability is active, so that a bomber
        // carried by a belt still picks things up.
        UpdateVuzoravad(f, man, false);
    }
}

void StunBombersAhead(Frame& f, const Bomb& bomb) {
    const CellData ahead = f.GetNeighbor(f.GetCell(bomb.Position()), bomb.Fields.MoveDirection);
    if (!ahead.IsValid()) return;
    for (VuzoraVad& man : f.GetAllVeriziVod()) {
        // Compares cells, not distances, so several bombers in the cell ahead are stunned
        // together.
        if (man.Fields.Deceased || man.Fields.Shielded || f.PointOf(man) != ahead.Point) continue;
        man.Stun(f, bomb.Fields.StunDuration, bomb.Fields.kickedBy);
    }
}

void UpdateKickedBombMovement(Frame& f) {
    for (Bomb& bomb : f.GetAllBombs()) {
        if (!bomb.Fields.Kickable || !bomb.Fields.Moving || bomb.Fields.Exploding) continue;
        // A free step ends the work for this bomb. A blocked one ends its slide and stuns whoever
        // stands ahead.
        if (ComputeAndApplyMovement(f, bomb, bomb.Fields.MoveDirection)) continue;
        bomb.Fields.Moving = false;
        StunBombersAhead(f, bomb);
    }
}

}  // namespace

void MovementSystem::OnInit(Frame& f) {
    f.ResetMap();
}

void MovementSystem::Update(Frame& f) {
    UpdateVuzoravadMovement(f);
    UpdateNormalBombMovement(f);
    UpdateRemoteBombMovement(f);
    UpdateKickedBombMovement(f);
}

}  // namespace fizzwick::Simulation

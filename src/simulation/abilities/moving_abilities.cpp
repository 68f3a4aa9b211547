/*
 * Carries out the dash and the leap, which borrow the bomber's speed and his freedom to move and
 * give both back. A stun strikes on the press, winds up, then checks its way on each tick of the
 * dash; a jump takes off after its animation and ends in its target cell. Both last until Finished
 * is set, which the next update acts on. As the two slots can overlap, speed is given back as a
 * difference, and a dash does not free a bomber who is taking off.
 */
#include "simulation/abilities/abilities.h"
#include "simulation/abilities/upgrade_lookup.h"

namespace fizzwick::Simulation {
namespace {

StunUpgradeData StunRow(const Frame& f, const VuzoraVad& man) {
    return LastRow(f.RuntimeConfig().StunUpgrades, AbilityLevel(f, man, &RuntimePlayer::StunAbilityLevel));
}

JumpUpgradeData JumpRow(const Frame& f, const VuzoraVad& man) {
    return LastRow(f.RuntimeConfig().JumpUpgrades, AbilityLevel(f, man, &RuntimePlayer::JumpAbilityLevel));
}

/// A crate bounds the dash even if it is gone by the time that the bomber gets there.
CellData GetLastPossibleCell(const Frame& f, CellData cell, Direction direction) {
    while (true) {
        const CellData next = f.GetNeighbor(cell, direction);
        // With a crate three cells ahead, the result is the second cell; with one right ahead, it
        // is the starting cell. Other obstacles are left to Dash, which asks Movable on each tick.
        if (!next.IsValid() || next.IsBreakable()) return cell;
        cell = next;
    }
}

/// Stuns the first other bomber in either cell, unless it is shielded. Tells whether there was one.
bool Punch(Frame& f, const VuzoraVad& man, Point myCell, Point nextCell) {
    for (VuzoraVad& other : f.GetAllVeriziVod()) {
        if (&other == &man || other.Fields.Deceased) continue;
        if (const Point point = f.PointOf(other); point != myCell && point != nextCell) continue;
        // A shielded bomber is not stunned but still counts as hit, so the dash ends at him.
        if (!other.Fields.Shielded) other.Stun(f, StunRow(f, man).Duration, man.EntityRef());
        return true;
    }
    return false;
}

/// A bomber that turned in its take-off would never come over the cell to land on, and fly for the rest of the round.
void AllowMovingUnlessTakingOff(VuzoraVad& man) {
    const auto takesOff = [](const AbilityContainer& slot) {
        // Other abilities use WantToActivate too, so the flag alone would not show a take-off.
        return slot.Ability == kJumpAbility && slot.WantToActivate;
    };
    man.Fields.CanMove = !takesOff(man.Abilities.A) && !takesOff(man.Abilities.B);
}

/// During a punch it lies in the punch's slot, to be given back afterwards.
FP& OwnSpeed(VuzoraVad& man) {
    for (AbilityContainer* slot : {&man.Abilities.A, &man.Abilities.B}) {
        if (slot->IsActive() && slot->Ability == kStunAbility) return slot->TransientData.Stun.StartSpeed;
    }
    return man.Fields.Speed;
}

}  // namespace

bool Stun::Activate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    if (!AbilityData::Activate(f, man, slot)) return false;

    const StunUpgradeData row = StunRow(f, man);
    const CellData myCell = f.GetCell(man.Position());
    CellData nextCell = f.GetNeighbor(myCell, man.Fields.LookDirection);
    // Members that are not named here take their defaults, so isCharged is false again for each
    // punch.
    slot.TransientData.Stun = {.Anticipation = row.Anticipation,
                               .StartSpeed = std::exchange(man.Fields.Speed, row.DashSpeed),
                               .LastPossibleCell = GetLastPossibleCell(f, myCell, man.Fields.LookDirection)};
    man.Fields.CanMove = false;
    // The result is not used: a bomber within reach is stunned at once, and the wind-up still
    // follows.
    Punch(f, man, myCell.Point, nextCell.Point);

    // With the way blocked, the next update ends the punch before Dash can run, so both of its
    // events are raised here.
    slot.Finished = !nextCell.Movable(f);
    if (slot.Finished) {
        f.Events().AbilityCustomEvent(this, man.EntityRef(), kDashStarted);
        f.Events().AbilityCustomEvent(this, man.EntityRef(), kHitWall);
    }
    return true;
}

void Stun::Update(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    UpdateUntilFinished(f, man, slot);

    FP& windUp = slot.TransientData.Stun.Anticipation;
    if (windUp > 0) {
        windUp -= f.DeltaTime();
        if (man.Fields.Stunned) {
            // A stun during the wind-up cancels the punch: the next update deactivates the slot
            // before it could reach Dash.
            slot.Finished = true;
            windUp = 0;
        }
    } else if (slot.IsActive()) {
        Dash(f, man, slot);
    }
}

void Stun::Dash(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    StunData& data = slot.TransientData.Stun;
    if (!std::exchange(data.isCharged, true)) {
        f.LogInfo("Stun: the dash starts");
        f.Events().AbilityCustomEvent(this, man.EntityRef(), kDashStarted);
    }
    // Repeated on each tick, as a jump may begin or take off during the dash.
    AllowMovingUnlessTakingOff(man);

    const CellData myCell = f.GetCell(man.Position());
    CellData nextCell = f.GetNeighbor(myCell, man.Fields.LookDirection);
    const bool hit = Punch(f, man, myCell.Point, nextCell.Point);
    if (!hit && nextCell.Movable(f) && !man.Fields.Stunned && myCell.Point != data.LastPossibleCell.Point) return;

    slot.Finished = true;
    f.LogInfo("Stun: hit {}", hit ? "an enemy" : "a wall or a bomb");
    // kHitWall also covers the ends without a wall: the bomber was stunned himself, or he reached
    // the last possible cell.
    f.Events().AbilityCustomEvent(this, man.EntityRef(), hit ? kHitBomber : kHitWall);
}

/// Here and after a jump, speed that was picked up on the way is kept.
bool Stun::DeActivate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    f.LogInfo("Stun: over");
    const StunUpgradeData row = StunRow(f, man);
    AllowMovingUnlessTakingOff(man);
    // With an own speed of 3, a dash speed of 8 and 1 picked up on the way, 9 + 3 - 8 leaves 4.
    man.Fields.Speed += slot.TransientData.Stun.StartSpeed - row.DashSpeed;
    if (slot.IsActive()) slot.Cooldown = row.Cooldown;
    return AbilityData::DeActivate(f, man, slot);
}

bool Jump::Activate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    if (!slot.IsReady()) return false;

    JumpData& data = slot.TransientData.Jump;
    data.Forward = man.GetLookDirectionVector();
    const FPVector2 ahead = man.Position() + data.Forward;
    data.NextCell = f.GetCell(ahead);
    // Counted from the obstacle's cell, so it does not depend on where in his own cell the bomber
    // stands.
    data.AfterNextCell = f.GetCell(f.Bounds().ToWorld(data.NextCell.Point) + data.Forward);
    if (f.Bounds().Clamp(ahead) != ahead) return false;
    // With nothing to leap over, the press reports true, but no animation begins and the slot
    // stays Ready. The same goes for a moving bomb or a blocked landing cell below.
    if (data.NextCell.Movable(f)) return true;

    const Bomb* bomb = data.NextCell.Content == CellContent::Bomb ? f.GetBomb(data.NextCell.Data.Bomb) : nullptr;
    if ((bomb && bomb->Fields.Moving) || !data.AfterNextCell.Movable(f)) return true;

    man.Fields.CanMove = false;
    BeginAnimation(f, man, slot);
    return true;
}

bool Jump::PerformAbilityAction(Frame&, VuzoraVad& man, AbilityContainer& slot) const {
    JumpData& data = slot.TransientData.Jump;
    data.TargetPoint = data.AfterNextCell.Point;
    // Say the own speed is 3, the dash 8 and the jump 5. A take-off during a punch puts 5 into the
    // punch's slot and 3 into this one. If the punch ends first, 8 + 5 - 8 gives 5, and the
    // landing then gives 5 + 3 - 5 = 3. The other order also comes back to 3.
    data.StartSpeed = std::exchange(OwnSpeed(man), JumpSpeed);
    man.Fields.CanMove = true;
    // Set directly, because BeginAnimation has already raised the activation event.
    slot.State = AbilityState::Enabled;
    return true;
}

void Jump::Update(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    UpdateUntilFinished(f, man, slot);
    if (slot.IsActive() && f.PointOf(man) == slot.TransientData.Jump.TargetPoint) slot.Finished = true;
    DelayedAction(f, man, slot);
}

bool Jump::DeActivate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    slot.Cooldown = JumpRow(f, man).Cooldown;
    man.Fields.Speed += slot.TransientData.Jump.StartSpeed - JumpSpeed;
    // Arrival is noticed by cell and not by exact position, so both axes are snapped.
    SnapToGrid(man.Position(), Axis::Both);
    return AbilityData::DeActivate(f, man, slot);
}

void Jump::Members(JsonMembers& member) {
    DelayedAbility::Members(member);
    member("JumpSpeed", JumpSpeed);
}

}  // namespace fizzwick::Simulation

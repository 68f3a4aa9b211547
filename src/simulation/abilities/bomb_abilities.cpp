/*
 * Kicks, places and sets off bombs, with slot.Bomb linking a press to what later ticks do. A kick
 * starts an animation, and DelayedAction then either stops the bomb that still slides or kicks the
 * one ahead. A remote bomb keeps its slot Enabled until the explosion is done. A trigger bomb
 * never enters Enabled: its slot is Ready while the bomb waits, and Disabled from the second press
 * on.
 */
#include "simulation/abilities/abilities.h"
#include "simulation/abilities/upgrade_lookup.h"

namespace fizzwick::Simulation {
namespace {

constexpr int kDefaultTriggerDelayTicks = 15;

KickUpgradeData KickRow(const Frame& f, const VuzoraVad& man) {
    return LastRow(f.RuntimeConfig().KickUpgrades, AbilityLevel(f, man, &RuntimePlayer::KickAbilityLevel));
}

RemoteUpgradeData RemoteRow(const Frame& f, const VuzoraVad& man) {
    return LastRow(f.RuntimeConfig().RemoteUpgrades, AbilityLevel(f, man, &RuntimePlayer::RemoteAbilityLevel));
}

TriggerUpgradeData TriggerRow(const Frame& f, const VuzoraVad& man) {
    return LastRow(f.RuntimeConfig().TriggerUpgrades, AbilityLevel(f, man, &RuntimePlayer::TriggerAbilityLevel));
}

}  // namespace

bool KickBomb::Activate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    // Only a pending kick refuses the press. The state is not asked, because a press during the
    // cooldown may still stop a sliding bomb.
    if (slot.WantToActivate) return false;
    BeginAnimation(f, man, slot);
    return true;
}

void KickBomb::Update(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    AbilityData::Update(f, man, slot);
    // Comes after the base update, so a slot that is charged on this very tick can already kick.
    DelayedAction(f, man, slot);
    if (slot.Finished) DeActivate(f, man, slot);
}

bool KickBomb::PerformAbilityAction(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    f.LogInfo("Performing Kick");
    if (Bomb* kicked = f.GetBomb(slot.Bomb); kicked && kicked->Fields.Moving) {
        kicked->Stop();
        // Makes the slot Disabled, so that the check below returns and one press cannot both stop
        // a bomb and kick another. The cooldown is untouched: a slot that was Ready is charged
        // again on the next update.
        Reset(slot);
        slot.Bomb = {};
    }
    if (!slot.IsReady()) {
        DeActivate(f, man, slot);
        return false;
    }
    KickAhead(f, man, slot);
    f.Events().AbilityDeactivated(this, man.EntityRef());
    return true;
}

/// Kicking the air costs the cooldown; a bomb that cannot be kicked does not.
void KickBomb::KickAhead(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    const KickUpgradeData row = KickRow(f, man);
    const CellData ahead = f.GetNeighbor(f.GetCell(man.Position()), man.Fields.LookDirection);
    const bool missed = ahead.Content != CellContent::Bomb;
    if (missed) {
        f.LogError("bomb is none. TODO trigger fail anim");
    } else {
        Bomb* bomb = f.GetBomb(ahead.Data.Bomb);
        if (!bomb || !bomb->Fields.Kickable || bomb->Fields.Exploding) return;
        bomb->Slide(man.Fields.LookDirection, row.BombSpeed, row.StunDuration, man.EntityRef());
        slot.Bomb = bomb->EntityRef();
    }
    slot.Cooldown = row.Cooldown;
    f.Events().AbilityCustomEvent(this, man.EntityRef(), missed ? kMissed : kKicked);
    // The slot goes straight from Ready to Disabled, and Reset keeps the cooldown that was just
    // set.
    Reset(slot);
}

void BombPlacingAbility::Members(JsonMembers& member) {
    AbilityData::Members(member);
    member("DetonationTimeInTicks", DetonationTimeInTicks);
}

bool RemoteBomb::Activate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    if (!slot.IsReady() || f.GetBomb(slot.Bomb)) return false;
    const std::optional<CellData> cell = man.FindDropCell(f);
    // The cell is sought first, so no bomb is created without a place for it. Either failure
    // leaves the slot Ready.
    Bomb* bomb = cell ? f.CreateBomb() : nullptr;
    if (!bomb) return false;

    bomb->PlaceRemote(f, man, *cell, DetonationTimeInTicks, RemoteRow(f, man).BombSpeed);
    slot.Bomb = bomb->EntityRef();
    SnapToGrid(man.Position(), Axis::Both);
    return AbilityData::Activate(f, man, slot);
}

void RemoteBomb::Update(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    UpdateUntilFinished(f, man, slot);
    const Bomb* bomb = f.GetBomb(slot.Bomb);
    // Set after the base update, so the slot is deactivated on the next tick.
    if (bomb && bomb->Fields.Exploding && bomb->Done(f)) slot.Finished = true;
}

bool RemoteBomb::DeActivate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    // The wait starts here, at the end of the effect, and not at the press.
    slot.Cooldown = RemoteRow(f, man).Cooldown;
    return AbilityData::DeActivate(f, man, slot);
}

/// The first press reports false even when it places the bomb: the slot stays Ready.
bool TriggerBomb::Activate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    if (!slot.IsReady()) return false;

    if (f.GetBomb(slot.Bomb)) {
        const TriggerUpgradeData row = TriggerRow(f, man);
        slot.Cooldown = row.Cooldown;
        // This class is no DelayedAbility, so the flag is read by its own Update. The cooldown
        // already runs during the delay.
        slot.WantToActivate = true;
        slot.TransientData.Trigger.Delay = row.Delay;
        Reset(slot);
        f.Events().AbilityDeactivated(this, man.EntityRef());
        return true;
    }

    const std::optional<CellData> cell = man.FindDropCell(f);
    if (Bomb* bomb = cell ? f.CreateBomb() : nullptr) {
        bomb->PlaceTrigger(f, man, *cell, DetonationTimeInTicks);
        slot.Bomb = bomb->EntityRef();
        f.Events().AbilityActivated(this, man.EntityRef());
    }
    return false;
}

void TriggerBomb::Update(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    AbilityData::Update(f, man, slot);
    if (!slot.WantToActivate) return;

    TriggerData& data = slot.TransientData.Trigger;
    data.PassedDelayFrames += 1;
    // A Delay of 0.5 at 60 ticks a second detonates on the 30th update after the press; a Delay of
    // 0 falls back to the default of 15 ticks.
    if (data.PassedDelayFrames < (data.Delay > 0 ? data.Delay * f.SimulationRate() : kDefaultTriggerDelayTicks)) return;

    // The bomb may be gone by now, so it is looked up again; the pending state is cleared either
    // way.
    if (Bomb* bomb = f.GetBomb(slot.Bomb)) bomb->Detonate(false);
    slot.WantToActivate = false;
    data.PassedDelayFrames = 0;
}

}  // namespace fizzwick::Simulation

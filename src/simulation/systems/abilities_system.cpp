/*
 * Works through the bombers once a tick: first the stun, then, for the living, slot A and slot B
 * with the same button logic. UseOrSwitch updates the slot's ability, looks at the cell under the
 * bomber and decides between Use and Swap. Both slots share one EquipTimer and one
 * CanEquipNewAbility, so releasing either button clears the hold for both.
 */
#include "simulation/systems/abilities_system.h"

#include "simulation/frame.h"

namespace fizzwick::Simulation {
namespace {

void CountDownStun(Frame& f, VuzoraVad& man) {
    if (!man.Fields.Stunned) return;
    man.Fields.StunTime -= f.DeltaTime();
    man.Fields.Stunned = man.Fields.StunTime > 0;
    if (!man.Fields.Stunned) f.Events().StunStateChanged(man.EntityRef());
}

void Use(Frame& f, VuzoraVad& man, AbilityContainer& slot, const AbilityData& ability) {
    if (slot.IsReady()) {
        ability.Activate(f, man, slot);
    } else {
        f.Events().AbilityNotCharged(slot.Ability, man.EntityRef());
    }
}

/// The new ability waits out the old one's cooldown, and the old one is left on the floor.
void Swap(Frame& f, VuzoraVad& man, AbilityContainer& slot, const CellData& pickUp) {
    const AssetRefAbilityData old = slot.Ability;
    // A jump swapped away before it took off never lands, and would leave its bomber frozen.
    const bool cancelsTakeOff = old == kJumpAbility && slot.WantToActivate;
    if (cancelsTakeOff) man.Fields.CanMove = true;
    slot.Equip(pickUp.Data.AbilityData);
    AbilityData::Reset(slot);

    CellData after = pickUp;
    old == kDummyAbility ? after.Reset(f) : after.SpawnAbility(f, old);
    f.Events().BlockChanged(pickUp, after);

    f.SetLoadout(man.Player(), f.Find(man.Abilities.A.Ability)->Guid, f.Find(man.Abilities.B.Ability)->Guid);
    // Stays false until a button is released. Otherwise holding on would in time swap the old
    // ability, now on the floor, back in.
    man.Abilities.CanEquipNewAbility = false;
    man.Abilities.EquipTimer = 0;
    f.Events().PlayerSwitchedAbility(man.EntityRef());
}

void UseOrSwitch(Frame& f, Button button, AbilityContainer& slot, VuzoraVad& man) {
    const AbilityData& ability = *f.Find(slot.Ability);
    // Comes ahead of the input block, so the ability keeps updating while input is blocked.
    ability.Update(f, man, slot);
    if (f.BlockPlayerInput()) return;

    const RuntimeConfig::BattleRoyaleData& timing = f.RuntimeConfig().BattleRoyaleConfig;
    Abilities& abilities = man.Abilities;
    const CellData cell = f.GetCell(man.Position());
    // A pick-up without an ability has nothing to swap in.
    const bool onPickUp = cell.Content == CellContent::Ability && cell.Data.AbilityData.IsValid();
    const bool canUse = !man.IsAbilityActive(kRemoteAbility) && (!man.Fields.Stunned || ability.ActivateWhileStunned);
    const bool canChoose = canUse && onPickUp && abilities.CanEquipNewAbility;

    if (canUse && !onPickUp && button.WasPressed()) Use(f, man, slot, ability);
    if (canChoose && button.IsDown() && !slot.IsActive()) {
        // The timer is tested before it grows: with an equip time of 0.5 and ticks of 0.25 it
        // reaches 0.5 in the second tick, and the swap comes in the third.
        if (abilities.EquipTimer >= timing.AbilityEquipTime) {
            Swap(f, man, slot, cell);
        } else {
            abilities.EquipTimer += f.DeltaTime();
        }
    }
    if (button.WasReleased()) {
        // A hold that ends between the threshold and the equip time does nothing. After a swap
        // CanEquipNewAbility is still false here, so the release that follows does not fire the
        // new ability.
        if (canChoose && abilities.EquipTimer <= timing.AbilityUseThreshold) Use(f, man, slot, ability);
        abilities.CanEquipNewAbility = true;
        abilities.EquipTimer = 0;
    }
}

}  // namespace

void AbilitiesSystem::OnEnabled(Frame& f) {
    if (!f.RuntimeConfig().EnableAbilities) f.SystemDisable<AbilitiesSystem>();
}

void AbilitiesSystem::Update(Frame& f) {
    for (VuzoraVad& man : f.GetAllVeriziVod()) {
        // Ahead of the death check, so a stun still ends, with its event, for a bomber that died
        // stunned.
        CountDownStun(f, man);
        if (man.Fields.Deceased) continue;
        const Input& input = man.GetInput(f);
        UseOrSwitch(f, input.AbilityA, man.Abilities.A, man);
        UseOrSwitch(f, input.AbilityB, man.Abilities.B, man);
    }
}

}  // namespace fizzwick::Simulation

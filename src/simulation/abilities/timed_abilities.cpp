/*
 * Holds the abilities that rely on the base Update, which ends an effect when Cooldown runs out.
 * That one field therefore counts twice: first the time in effect, set on activation, then the
 * wait, if DeActivate sets one. The two that need the cell ahead check everything before they
 * change the arena, since nothing here would undo it.
 */
#include "simulation/abilities/abilities.h"
#include "simulation/abilities/upgrade_lookup.h"

namespace fizzwick::Simulation {
namespace {

constexpr FP kBuildTime = FP::FromRaw(32768);
constexpr int kSpawnPowerUpTime = 10;

GhostUpgradeData GhostRow(const Frame& f, const VuzoraVad& man) {
    return FirstRow(f.RuntimeConfig().GhostUpgrades, AbilityLevel(f, man, &RuntimePlayer::GhostAbilityLevel));
}

ShieldUpgradeData ShieldRow(const Frame& f, const VuzoraVad& man) {
    return LastRow(f.RuntimeConfig().ShieldUpgrades, AbilityLevel(f, man, &RuntimePlayer::ShieldAbilityLevel));
}

BuildUpgradeData BuildRow(const Frame& f, const VuzoraVad& man) {
    return LastRow(f.RuntimeConfig().BuildUpgrades, AbilityLevel(f, man, &RuntimePlayer::BuildAbilityLevel));
}

std::optional<CellData> EmptyCellAhead(const Frame& f, const VuzoraVad& man) {
    const CellData cell = f.GetCell(man.Position() + man.GetLookDirectionVector());
    // Content does not tell whether a bomber stands there, which is why Build asks IsOccupied as
    // well.
    if (!cell.IsValid() || cell.Content != CellContent::None) return std::nullopt;
    return cell;
}

bool IsOccupied(const Frame& f, Point point) {
    return std::ranges::any_of(f.GetAllVeriziVod(),
                               [&](const VuzoraVad& man) { return !man.Fields.Deceased && f.PointOf(man) == point; });
}

}  // namespace

bool DummyAbility::Activate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    if (!AbilityData::Activate(f, man, slot)) return false;
    // The slot passes through Enabled and back within one call, so both the activation and the
    // charge are reported, and it never cools down.
    SetReady(f, man, slot);
    return true;
}

bool Ghost::Activate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    if (!AbilityData::Activate(f, man, slot)) return false;
    // A Duration of 3 and a Cooldown of 10 give 3 seconds Enabled, then 10 Disabled. Without this
    // line the next update would end the effect, as a charged slot starts from 0. No flag is set
    // on the bomber: the Enabled slot itself marks the effect.
    slot.Cooldown = GhostRow(f, man).Duration;
    return true;
}

bool Ghost::DeActivate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    if (!AbilityData::DeActivate(f, man, slot)) return false;
    slot.Cooldown = GhostRow(f, man).Cooldown;
    return true;
}

bool Shield::Activate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    if (!AbilityData::Activate(f, man, slot)) return false;
    f.LogInfo("enable shield");
    slot.Cooldown = ShieldRow(f, man).Duration;
    man.Fields.Shielded = true;
    return true;
}

bool Shield::DeActivate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    // Asked first, so a call on a slot that is not in effect neither restarts the cooldown nor
    // takes the shield away.
    if (!AbilityData::DeActivate(f, man, slot)) return false;
    f.LogInfo("disable shield");
    slot.Cooldown = ShieldRow(f, man).Cooldown;
    man.Fields.Shielded = false;
    return true;
}

bool Build::Activate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    std::optional<CellData> cell = EmptyCellAhead(f, man);
    // The cell must be tested before IsOccupied reads its point. Readiness is checked here too,
    // because the base call comes only after the block stands.
    if (!slot.IsReady() || !cell || IsOccupied(f, cell->Point) || man.IsAbilityActive(kJumpAbility)) return false;

    cell->Content = CellContent::BuiltBlock;
    // The cell is a copy, so the block exists only once it is written back.
    f.SetCell(*cell);
    f.Events().BlockPlaced(*cell);
    slot.Cooldown = kBuildTime;
    SnapToGrid(man.Position(), Axis::Both);
    return AbilityData::Activate(f, man, slot);
}

bool Build::DeActivate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    slot.Cooldown = BuildRow(f, man).Cooldown;
    return AbilityData::DeActivate(f, man, slot);
}

bool SpawnPowerUp::Activate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    std::optional<CellData> cell = EmptyCellAhead(f, man);
    if (!slot.IsReady() || !cell) return false;
    cell->SpawnPowerUp(f);
    // These seconds are spent Enabled. The base DeActivate sets no further wait, so the slot is
    // charged on the update after it.
    slot.Cooldown = kSpawnPowerUpTime;
    return AbilityData::Activate(f, man, slot);
}

bool Speedy::Activate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    if (!AbilityData::Activate(f, man, slot)) return false;
    f.LogInfo("increased speed");
    man.Fields.Speed += AdditionalSpeed;
    return true;
}

bool Speedy::DeActivate(Frame& f, VuzoraVad& man, AbilityContainer& slot) const {
    if (!AbilityData::DeActivate(f, man, slot)) return false;
    f.LogInfo("decreased speed");
    // Takes off what was added instead of restoring a saved speed, so other changes survive: 3 +
    // 2, then 1 from elsewhere, less 2 leaves 4.
    man.Fields.Speed -= AdditionalSpeed;
    return true;
}

void Speedy::Members(JsonMembers& member) {
    AbilityData::Members(member);
    member("AdditionalSpeed", AdditionalSpeed);
}

}  // namespace fizzwick::Simulation

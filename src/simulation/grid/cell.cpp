#include "simulation/grid/cell.h"

#include "simulation/frame.h"

namespace fizzwick::Simulation {
namespace {

/// Far more than the smallest chance needs. It only ends the draws of a generator that a snapshot left stuck.
constexpr int kMostLootDraws = 1 << 21;

struct ItemChance {
    AssetRefPowerUpData item;
    FP chance;
    bool enabled;

    bool CanDrop() const { return enabled && chance > 0; }
};

std::array<ItemChance, 3> ItemChances(const Frame& f) {
    const RuntimeConfig::PowerUpData& rules = f.RuntimeConfig().PowerUpConfig;
    return {{{kAddRange, rules.ItemChanceBombRange, rules.EnableBombRangePowerUp},
             {kAddCapacity, rules.ItemChanceBombCapacity, rules.EnableBombCapacityPowerUp},
             {kAddSpeed, rules.ItemChanceIncreaseSpeed, rules.EnableSpeedPowerUp}}};
}

}  // namespace

Direction CellData::GetCurrentDirection(const Frame& f) const {
    return f.Global().IsConveyorPrimaryDirection ? PrimaryDirection : SecondaryDirection;
}

// Only a bomb's own content goes with it. A cell that a flame emptied keeps that bomb's handle, and a block built on it
// later would otherwise vanish, unseen, the next time that the cell is asked whether it can be entered.
void CellData::CheckBombValidity(Frame& f) {
    if (f.GetBomb(Data.Bomb)) return;
    Data.Bomb = {};
    if (Content == CellContent::Bomb) Content = CellContent::None;
    f.SetCell(*this);
}

void CellData::Reset(Frame& f) {
    Content = CellContent::None;
    f.SetCell(*this);
}

void CellData::Loot(Frame& f, const Simulation::Bomb& bomb) {
    const RuntimeConfig& config = f.RuntimeConfig();
    const bool certain = config.PowerUpConfig.AlwaysSpawnPowerUps && Content != CellContent::BuiltBlock;
    Data.Bomb = bomb.EntityRef();
    const FP luck = f.NewRNG().Next();

    if (config.PowerUpConfig.AllPowerUpsDisabled() && !config.CanSpawnAbilities) return Reset(f);
    const bool found = certain ? CreateCertainPowerUp(f, luck)
                               : (config.CanSpawnAbilities && TryCreateRandomAbility(f, luck)) ||
                                     (!config.PowerUpConfig.AllPowerUpsDisabled() && TryCreateRandomPowerUp(f, luck));
    if (!found) return Reset(f);
    f.SetCell(*this);
}

/// Draws again until something drops, unless nothing can.
bool CellData::CreateCertainPowerUp(Frame& f, FP luck) {
    const bool possible = std::ranges::any_of(ItemChances(f), &ItemChance::CanDrop);
    for (int draws = 0; draws < kMostLootDraws; ++draws) {
        if (TryCreateRandomPowerUp(f, luck)) return true;
        if (!possible) break;
        luck = f.NewRNG().Next();
    }
    return false;
}

/// The chances lie side by side on the scale of luck. The share of a kind that is switched off falls to the next.
bool CellData::TryCreateRandomPowerUp(const Frame& f, FP luck) {
    FP total = 0;
    for (const ItemChance& kind : ItemChances(f)) {
        total += kind.chance;
        if (!kind.CanDrop() || luck >= total) continue;
        Content = CellContent::PowerUp;
        Data.PowerUpData = kind.item;
        return true;
    }
    if (total == 0 && f.RuntimeConfig().PowerUpConfig.AlwaysSpawnPowerUps) {
        f.LogError("[CellData] A PowerUp cannot be spawned, because all item chances equal 0.");
    }
    return false;
}

bool CellData::TryCreateRandomAbility(Frame& f, FP luck) {
    if (f.RuntimeConfig().AbilityDropChance < luck) return false;
    Content = CellContent::Ability;
    Data.AbilityData = kAbilities[f.NewRNG().Next(0, static_cast<int>(kAbilities.size()))];
    return true;
}

void CellData::SpawnAbility(Frame& f, AssetRefAbilityData ability) {
    Content = CellContent::Ability;
    Data.AbilityData = ability;
    f.SetCell(*this);
}

void CellData::SpawnPowerUp(Frame& f, ItemType itemType) {
    switch (itemType) {
        case ItemType::Range: Data.PowerUpData = kAddRange; break;
        case ItemType::Capacity: Data.PowerUpData = kAddCapacity; break;
        case ItemType::Speed: Data.PowerUpData = kAddSpeed; break;
        case ItemType::None: return f.LogError("Can't spawn item of type 'none'");
        default: return f.LogError("Unknown item type: {}", EnumName(itemType));
    }
    Content = CellContent::PowerUp;
    f.SetCell(*this);
}

void CellData::SpawnPowerUp(Frame& f) {
    SpawnPowerUp(f, static_cast<ItemType>(f.NewRNG().Next(0, 4)));
    f.Events().PowerUpDropped(*this);
}

}  // namespace fizzwick::Simulation

/*
 * Fills the detail panel for one ability from two upgrade rows, the one for the player's level and
 * the one after it. UpdateUI works out what the player may do, ShowOffer turns that into button
 * states, price and caption, and SetStats rebuilds the lines of figures. A next row whose Level is
 * 0 means that there is no further level, and each step tests for it.
 */
#include "progression/abilities/ability_upgrade_screen.h"

#include <limits>

#include "backend/play_fab_manager.h"
#include "engine/ui.h"
#include "framework/assets/asset_wrappers.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "progression/abilities/ability_levels.h"
#include "progression/abilities/loadout_selection_view.h"

namespace fizzwick {
namespace {

using Simulation::UpgradeData;

// Holds a pointer to a member, so that SetStats can read the same figure from the current and the
// next row in one loop.
struct StatLine {
    std::string_view term;
    float UpgradeData::* value;
    std::string_view icon;
    std::string_view unit;  // a term
};

// Times are seconds, and speeds cells a tick of the simulation.
constexpr std::string_view kSeconds = "Abilities/SecondsUnit";
constexpr std::string_view kCellsATick = "Abilities/SpeedUnit";
// The lines appear on screen in this order.
constexpr StatLine kStats[] = {
    {"Abilities/Cooldown", &UpgradeData::Cooldown, "hourglass_empty", kSeconds},
    {"Abilities/Duration", &UpgradeData::Duration, "timer", kSeconds},
    {"Abilities/Anticipation", &UpgradeData::Anticipation, "hourglass_top", kSeconds},
    {"Abilities/DashSpeed", &UpgradeData::DashSpeed, "speed", kCellsATick},
    {"Abilities/BombSpeed", &UpgradeData::BombSpeed, "fast_forward", kCellsATick},
    {"Abilities/StunDuration", &UpgradeData::StunDuration, "flash_on", kSeconds},
};

}  // namespace

void Stat::Describe(Fields& fields) {
    fields.Required("CurrentText", CurrentText);
    fields.Required("UpdatedText", UpdatedText);
    fields.Required("Icon", Icon);
    fields.Required("UnitText", UnitText);
}

void AbilityUpgradeScreen::Describe(Fields& fields) {
    fields.Required("UseButton", UseButton);
    fields.Required("BuyButton", BuyButton);
    fields.Required("icon", icon_);
    fields.Required("title", title_);
    fields.Required("description", description_);
    fields.Required("levelCap", levelCap_);
    fields.Required("statsCaption", statsCaption_);
    fields.Required("unlockLabel", unlockLabel_);
    fields.Required("price", price_);
    fields.Required("priceText", priceText_);
    fields.Required("statTemplate", statTemplate_);
    fields.Required("statParent", statParent_);
}

void AbilityUpgradeScreen::OnCreate() {
    // ability_ is read at the click, so this one listener passes on whichever ability UpdateUI
    // showed last.
    Listen(UseButton->onClick,
           [this] { GetView<LoadoutSelectionView>(Layer::LoadoutSelection)->LastClickedAbility = ability_; });
}

void AbilityUpgradeScreen::UpdateUI(const AbilityDataAsset& ability, int unlockLevel) {
    ability_ = &ability;
    const int abilityLevel = AbilityLevel(ability.Guid);
    const UpgradeData next = UpgradeRow(ability.Guid, abilityLevel + 1);
    // The stricter limit counts: an ability available at player level 5 whose next row asks for 8
    // needs 8. Past the last level the row is zero and unlockLevel alone remains.
    const int neededLevel = std::max(unlockLevel, next.MinPlayerLevel);
    const bool unlocked = PlayFabManager::Instance()->Progress.CurrentLevel >= neededLevel;

    icon_->SetSprite(ability.Icon);
    title_->SetTerm(ability.Name.Key());
    description_->SetTerm(ability.Description.Key());
    levelCap_->Compose([unlocked, neededLevel] {
        return unlocked ? "" : ScriptLocalization::Abilities::MinPlayerLevel("{LEVEL}", neededLevel);
    });
    UseButton->SetInteractable(abilityLevel > 0);
    ShowOffer(abilityLevel, next, unlocked);
    // One not bought yet has no figures of its own: it shows what its first level will do, and how it is had.
    const bool bought = abilityLevel > 0;
    statsCaption_->SetActive(!bought && next.Level != 0);
    if (!bought) return SetStats(next, nullptr);
    const bool nextReached = PlayFabManager::Instance()->Progress.CurrentLevel >= next.MinPlayerLevel;
    SetStats(UpgradeRow(ability.Guid, abilityLevel), nextReached && next.Level != 0 ? &next : nullptr);
}

void AbilityUpgradeScreen::ShowOffer(int abilityLevel, const UpgradeData& next, bool unlocked) {
    const bool buyable = unlocked && next.Level != 0;
    const bool affordable = PlayFabManager::Instance()->Inventory.CurrencyCores >= next.Cost;
    BuyButton->SetActive(buyable);
    BuyButton->SetInteractable(buyable && affordable);
    // At ability level 2 with 50 cores and a cost of 80, the buy button shows but cannot be
    // pressed, so the focus enters at the use button. At ability level 0 the same shortage leaves
    // no button to enter by.
    mainButton_ = buyable && affordable ? BuyButton : abilityLevel > 0 ? UseButton : nullptr;
    price_->SetActive(next.Level != 0);
    priceText_->SetText(std::to_string(next.Cost));
    // The order of the cases matters: a missing next row has cost 0 and would otherwise pass for
    // an affordable upgrade. A player whose level is too low sees the plain upgrade or unlock
    // text, and levelCap_ names the level needed.
    unlockLabel_->SetTerm(next.Level == 0          ? "Shared/FullyUpgraded"
                          : buyable && !affordable ? "Shared/NotEnoughCoresText"
                          : abilityLevel > 0       ? "Shared/UpgradeText"
                                                   : "Shared/UnlockText");
}

void AbilityUpgradeScreen::SetStats(const UpgradeData& current, const UpgradeData* next) const {
    statParent_->DestroyChildren();
    for (const auto& [term, value, icon, unit] : kStats) {
        // The current row decides which lines exist; a figure of 0 there gets none, whatever the
        // next row holds.
        if (current.*value <= 0) continue;
        const Ref<Stat> line = Instantiate(statTemplate_, *statParent_);
        line->Icon->SetSprite(Sprite::Parse(icon));
        line->CurrentText->Compose(
            [name = term, figure = current.*value] { return FormatNumber("{}: {:L}", Translate(name), figure); });
        line->UnitText->SetTerm(unit);
        // The figures are copied into the function, because `next` points to a local of UpdateUI
        // that is gone if the label composes its text later.
        line->UpdatedText->Compose([figure = current.*value, then = next ? std::optional(next->*value) : std::nullopt] {
            return then ? ChangeText(figure, *then) : "";
        });
    }
}

// Nothing for two figures that are equal but for the last bits of a float; else the change to two places, signed.
std::string AbilityUpgradeScreen::ChangeText(float current, float next) {
    const float change = next - current;
    const float scale = std::max(std::abs(current), std::abs(next));
    // The tolerance grows with the figures: around 2 it is about 0.000002. The tiny lower bound is
    // for two zeros, where a tolerance of 0 would let a change of 0 through as "+0".
    if (std::abs(change) < std::max(1e-6f * scale, 8 * std::numeric_limits<float>::denorm_min())) return "";
    // Rounding in double keeps float tails out of the text: from 3 to 3.1 the float change is
    // about 0.0999999, which becomes 0.1.
    const double places = std::round(std::abs(static_cast<double>(change)) * 100) / 100;
    return FormatNumber("{}{:L}", change < 0 ? "-" : "+", places);
}

}  // namespace fizzwick

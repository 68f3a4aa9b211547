/*
 * Fills one reward card from a DropItem, choosing by the item's name between a picture and one of
 * two tinted models.
 */
#include "progression/loot/loot_card.h"

#include "backend/play_fab_string_translator.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "framework/config/config.h"
#include "progression/loot/loot_view.h"
#include "progression/robot/rig_helpers.h"

namespace fizzwick {
namespace {

// An id missing from the table leaves the swatch's colour as it is, so both tables can be tried
// for whatever item comes.
template <class T>
void Tint(SprayCan& swatch, const std::vector<T>& table, const std::string& id) {
    if (const auto color = std::ranges::find(table, id, &T::id); color != table.end()) swatch.SetColor(*color);
}

}  // namespace

void LootCard::Describe(Fields& fields) {
    fields.Required("nameText", nameText_);
    fields.Required("amountText", amountText_);
    fields.Required("icon", icon_);
    fields.Required("sprayCan", sprayCan_);
    fields.Required("lightBulb", lightBulb_);
}

void LootCard::SetLootCard(const DropItem& item) const {
    const bool isColor = LootView::IsColor(item.name);
    // Paint is the narrower test, as IsColor accepts "base" or "emission". A name with only
    // "emission" therefore lights the bulb, and one with neither shows the icon.
    const bool isPaint = Contains(item.name, "base");
    icon_->SetActive(!isColor);
    sprayCan_->SetActive(isPaint);
    lightBulb_->SetActive(isColor && !isPaint);
    icon_->sprite = item.icon;
    Tint(*sprayCan_, Config::Instance()->botBaseColors, item.name);
    Tint(*lightBulb_, Config::Instance()->botEmissionColors, item.name);

    nameText_->text = PlayFabStringTranslator::TranslateReward(item.name);
    amountText_->text = std::to_string(item.quantity);
}

}  // namespace fizzwick

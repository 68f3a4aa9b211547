#include "progression/shop/shop_detail_view.h"

#include "backend/integrations/analytics/analytics_event_manager.h"
#include "backend/play_fab_manager.h"
#include "framework/framework.h"
#include "progression/robot/character_component.h"
#include "progression/shop/shop_listing.h"
#include "progression/shop/shop_view.h"

namespace fizzwick {

void ShopDetailView::Describe(Fields& fields) {
    fields.Required("bundleName", bundleName_);
    fields.Required("buyButton", buyButton_);
    fields.Required("previewCharacterComponent", previewCharacterComponent_);
    price_.Describe(fields);
    contents_.Describe(fields);
}

void ShopDetailView::OnEnable() {
    Listen(buyButton_->onClick, &ShopDetailView::Buy);
}

void ShopDetailView::InspectBundle(const services::CatalogItem& itemData) {
    lastItemData_ = itemData;
    bundleName_->SetText(itemData.DisplayName);
    const bool hasPrice = price_.Show(itemData, "ShopDetailView");
    // Without a price that the shop knows there is nothing to pay with.
    buyButton_->SetInteractable(hasPrice && !FindOwnedPack(itemData.ItemId));
    contents_.Show(itemData);
    if (!itemData.CustomData.empty()) previewCharacterComponent_->LoadCharacter(itemData.CustomData);
    ShowLayer(Layer::ShopDetail, 0);
}

void ShopDetailView::onShow() {
    HideLayer(Layer::Shop, 0);
    UIManager::Instance()->Switch(GameEnvironment::Shop);
    GetView<ShopView>(Layer::Shop)->SetLastSelected(lastItemData_.ItemId);
    // A bundle that cannot be bought leaves the focus where the layer puts it: a button that is switched off takes
    // none.
    if (buyButton_->IsInteractable()) Focus(buyButton_);
}

void ShopDetailView::onHide() {
    ShowLayer(Layer::Shop, 0);
    UIManager::Instance()->Switch(GameEnvironment::PlayerMenu);
}

void ShopDetailView::Buy() const {
    AnalyticsEventManager::Instance()->SendEvent(ShopItemClickedBuyEvent(lastItemData_));
    PlayFabManager::Instance()->BuyItem(lastItemData_);
}

}  // namespace fizzwick

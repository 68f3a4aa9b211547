#include "progression/shop/special_offer_view.h"

#include "backend/integrations/analytics/analytics_event_manager.h"
#include "backend/play_fab_manager.h"
#include "framework/framework.h"
#include "progression/shop/item_pictures.h"

namespace fizzwick {

void SpecialOfferView::Describe(Fields& fields) {
    fields.Required("bundleName", bundleName_);
    fields.Required("bundleImage", bundleImage_);
    fields.Required("buyButton", buyButton_);
    fields.Required("cancelButton", cancelButton_);
    price_.Describe(fields);
    contents_.Describe(fields);
    fields.Action("ShowSpecialOffer", &SpecialOfferView::InitSpecialOffer);
}

void SpecialOfferView::OnEnable() {
    Listen(buyButton_->onClick, &SpecialOfferView::Buy);
    Listen(cancelButton_->onClick, &SpecialOfferView::Cancel);
}

void SpecialOfferView::InitSpecialOffer() {
    const PlayFabManager& backend = *PlayFabManager::Instance();
    const std::optional<services::SpecialOffer> offer = backend.Data.SpecialOffersData.GetCustomSpecialOffer();
    // No fault: there is none for a beginner, or for one who has bought them all.
    if (!offer) return LogInfo("SpecialOffer is null!");
    const auto bundle = std::ranges::find(backend.Bundles, offer->BundleId, &services::CatalogItem::ItemId);
    if (bundle == backend.Bundles.end()) return LogError("Bundle is null!");
    GetView<SpecialOfferView>(Layer::SpecialOfferLayer)->bundle_ = *bundle;
    ShowLayer(Layer::SpecialOfferLayer);
}

void SpecialOfferView::onShow() {
    bundleName_->SetText(bundle_.DisplayName);
    ShowCatalogPicture(*bundleImage_, bundle_.ItemImageUrl);
    buyButton_->SetInteractable(price_.Show(bundle_, "SpecialOfferView", BundlePrice::Accepted::Coins));
    contents_.Show(bundle_);
}

// Both close at once. During a closing animation the buttons could be pressed a second time.
void SpecialOfferView::Buy() const {
    HideLayer(Layer::SpecialOfferLayer, 0);
    AnalyticsEventManager::Instance()->SendEvent(SpecialOfferBuyEvent(bundle_));
    PlayFabManager::Instance()->BuyItem(bundle_);
}

void SpecialOfferView::Cancel() const {
    HideLayer(Layer::SpecialOfferLayer, 0);
    AnalyticsEventManager::Instance()->SendEvent(SpecialOfferCancelEvent(bundle_));
}

}  // namespace fizzwick

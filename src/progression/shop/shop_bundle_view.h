#pragma once

#include "engine/ui.h"
#include "progression/shop/bundle_widgets.h"
#include "services/protocol/backend/economy_requests.h"

namespace fizzwick {

class Button;
class ShopCategoryView;

/// One tile of the shop. A click buys the bundle at once, asks first, or opens the detail screen.
class ShopBundleView : public Component, public SelectHandler {
public:
    void Describe(Fields& fields) override;
    void OnSelect(UiEvent& event) override;

    void Init(services::CatalogItem itemData, ShopCategoryView& shopCategoryView);
    /// Brings it in line with the inventory, and restarts its countdowns. A hidden tile does so when it appears.
    void UpdateItemUI();

    const services::CatalogItem& ItemData() const { return itemData_; }

private:
    void OnEnable() override;

    void ShowItemImage() const;
    void ShowTimeLeft();
    void ShowOwnedState();
    void SetHighlight(const std::string& text) const;
    Routine UpdateTimeLeftCountDown(services::UnixTime end);
    Routine UpdateComeBackCountDown(services::UnixTime expiry);

    void ClickBuy();
    bool ClaimFreeLootBox() const;
    void AskToBuy() const;

    Ref<Button> buyButton_;
    Ref<Image> itemImage_;
    Ref<Label> headlineText_;
    /// These two are shown and hidden with their parents.
    Ref<Label> highlightText_;
    Ref<Label> timeLeftText_;
    BundlePrice price_;

    Ref<ShopCategoryView> shopCategoryView_;
    services::CatalogItem itemData_;
    bool free_ = false;
    bool hasPrice_ = false;
    bool alreadyBought_ = false;
};

}  // namespace fizzwick

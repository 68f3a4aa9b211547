#pragma once

#include "framework/layers/view.h"
#include "progression/shop/bundle_widgets.h"
#include "services/protocol/backend/economy_requests.h"

namespace fizzwick {

class Button;
class CharacterComponent;

/// One bundle before it is bought: its price, its contents and, on the shop's stage, the robot that it makes. It takes
/// the shop's place, and gives it back however it is closed.
class ShopDetailView : public View {
public:
    void Describe(Fields& fields) override;
    void onShow() override;
    void onHide() override;

    /// Opens the screen.
    void InspectBundle(const services::CatalogItem& itemData);

private:
    void OnEnable() override;
    void Buy() const;

    Ref<Label> bundleName_;
    Ref<Button> buyButton_;
    Ref<CharacterComponent> previewCharacterComponent_;
    BundlePrice price_;
    BundleContents contents_;
    services::CatalogItem lastItemData_;
};

}  // namespace fizzwick

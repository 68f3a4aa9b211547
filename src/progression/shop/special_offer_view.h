#pragma once

#include "framework/layers/view.h"
#include "progression/shop/bundle_widgets.h"
#include "services/protocol/backend/economy_requests.h"

namespace fizzwick {

class Button;

/// The pop-up in which the main menu now and then offers one bundle.
class SpecialOfferView : public View {
public:
    void Describe(Fields& fields) override;
    void onShow() override;

    /// Opens it, if there is an offer for this player.
    static void InitSpecialOffer();

private:
    void OnEnable() override;
    void Buy() const;
    void Cancel() const;

    Ref<Label> bundleName_;
    Ref<Image> bundleImage_;
    Ref<Button> buyButton_;
    Ref<Button> cancelButton_;
    BundlePrice price_;
    BundleContents contents_;
    services::CatalogItem bundle_;
};

}  // namespace fizzwick

/*
 * Registers the shop's component types with the app; BundlePrice and BundleContents are absent
 * because they are plain parts of a component, not components.
 */
#include "progression/shop/install.h"

#include "engine/scene.h"
#include "progression/shop/currency_view.h"
#include "progression/shop/shop_bundle_view.h"
#include "progression/shop/shop_detail_view.h"
#include "progression/shop/shop_view.h"
#include "progression/shop/special_offer_view.h"

namespace fizzwick {

void InstallShop(App& app) {
    app.Components().Add<ShopView, ShopCategoryView, ShopBundleView, ShopDetailView, SpecialOfferView, CurrencyView>();
}

}  // namespace fizzwick

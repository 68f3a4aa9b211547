#include "progression/shop/shop_view.h"

#include "backend/integrations/analytics/analytics_event_manager.h"
#include "backend/play_fab_manager.h"
#include "framework/buttons/open_close_button.h"
#include "framework/framework.h"
#include "framework/util/node_helpers.h"
#include "progression/shop/shop_bundle_view.h"
#include "progression/shop/shop_listing.h"

namespace fizzwick {
namespace {

using services::CatalogItem;

int CountTiles(const Widget& group) {
    return static_cast<int>(std::ranges::count_if(group.GetNode().RawChildren(), &Node::ActiveSelf));
}

}  // namespace

void ShopCategoryView::Describe(Fields& fields) {
    fields.Required("categoryHeadline", categoryHeadline_);
    fields.Required("smallLayoutGroup", smallLayoutGroup_);
    fields.Required("bigLayoutGroup", bigLayoutGroup_);
    fields.Required("smallBundlePrefab", smallBundlePrefab_);
    fields.Required("bigBundlePrefab", bigBundlePrefab_);
}

std::vector<Ref<ShopBundleView>> ShopCategoryView::Init(const std::string& category,
                                                        const std::vector<CatalogItem>& bundles) {
    Localization::Current().HasTerm(category) ? categoryHeadline_->SetTerm(category)
                                              : categoryHeadline_->SetText(category);
    std::vector<Ref<ShopBundleView>> tiles;
    for (CatalogItem& bundle : BundlesOfCategory(bundles, category)) {
        tiles.push_back(bundle.HasTag("big") ? Instantiate(bigBundlePrefab_, bigLayoutGroup_->GetNode())
                                             : Instantiate(smallBundlePrefab_, smallLayoutGroup_->GetNode()));
        tiles.back()->Init(std::move(bundle), *this);
    }
    RefreshVisibility();
    return tiles;
}

void ShopCategoryView::RefreshVisibility() const {
    const int big = CountTiles(*bigLayoutGroup_);
    const int small = CountTiles(*smallLayoutGroup_);
    bigLayoutGroup_->SetActive(big > 0);
    smallLayoutGroup_->SetActive(small > 0);
    smallLayoutGroup_->EditRules().columns = (small + 1) / 2;
    SetActive(big + small > 0);
}

void ShopView::Describe(Fields& fields) {
    fields.Required("shopCategoryContainer", shopCategoryContainer_);
    fields.Required("shopCategoryPrefab", shopCategoryPrefab_);
    fields.Required("backButton", backButton_);
}

void ShopView::OnEnable() {
    Listen(PlayFabManager::Instance()->OnShopItemsRefreshed, &ShopView::UpdateShopItems);
    // Also while the detail screen is in front, so that a bundle bought there shows as bought on return.
    Listen(Events::Instance()->OnInventoryUpdate, &ShopView::RefreshViews);
}

void ShopView::onShow() {
    AnalyticsEventManager::Instance()->SendEvent(OpenShopEvent());
    // A tile whose time ran out is hidden, and focus on it would leave the pad with nothing to move.
    if (!lastSelected_ || !lastSelected_->IsActiveAndEnabled()) {
        const auto first =
            std::ranges::find_if(bundleViews_, [](const auto& tile) { return tile->IsActiveAndEnabled(); });
        lastSelected_ = first == bundleViews_.end() ? nullptr : *first;
    }
    Focus(lastSelected_);
}

void ShopView::OnCancel(UiEvent&) {
    ClickBack(backButton_);
}

void ShopView::SetLastSelected(std::string_view itemId) {
    const auto tile =
        std::ranges::find_if(bundleViews_, [&](const auto& view) { return view->ItemData().ItemId == itemId; });
    if (tile != bundleViews_.end()) lastSelected_ = *tile;
}

void ShopView::UpdateShopItems() {
    bundleViews_.clear();
    TransformExtensions::DestroyImmediateChildren(*shopCategoryContainer_);
    const std::vector<CatalogItem> bundles = ListedBundles();
    for (const std::string& category : ShopCategories(bundles)) {
        const auto tiles = Instantiate(shopCategoryPrefab_, *shopCategoryContainer_)->Init(category, bundles);
        bundleViews_.insert(bundleViews_.end(), tiles.begin(), tiles.end());
    }
}

void ShopView::RefreshViews() const {
    for (const Ref<ShopBundleView>& tile : bundleViews_) tile->UpdateItemUI();
}

}  // namespace fizzwick

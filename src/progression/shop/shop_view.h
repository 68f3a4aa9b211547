#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui.h"
#include "framework/layers/view.h"

namespace fizzwick {

class Button;
class Label;
class ShopBundleView;
class Widget;

namespace services {
struct CatalogItem;
}

/// A heading over its big tiles and, in two rows, its small ones.
class ShopCategoryView : public Component {
public:
    void Describe(Fields& fields) override;

    /// Makes a tile for each of the bundles that belongs here.
    std::vector<Ref<ShopBundleView>> Init(const std::string& category,
                                          const std::vector<services::CatalogItem>& bundles);
    /// Closes the gaps that tiles have left, and hides a category that has none any more.
    void RefreshVisibility() const;

private:
    Ref<Label> categoryHeadline_;
    Ref<Widget> smallLayoutGroup_;
    Ref<Widget> bigLayoutGroup_;
    Ref<ShopBundleView> smallBundlePrefab_;
    Ref<ShopBundleView> bigBundlePrefab_;
};

/// The shop. All that it lists comes from the catalog and the week's rotation, and it is rebuilt with the catalog.
class ShopView : public View, public CancelHandler {
public:
    void Describe(Fields& fields) override;
    void onShow() override;
    void OnCancel(UiEvent& event) override;

    /// That bundle's tile gets the focus when the shop is next shown.
    void SetLastSelected(std::string_view itemId);

private:
    void OnEnable() override;
    void UpdateShopItems();
    void RefreshViews() const;

    Ref<Node> shopCategoryContainer_;
    Ref<ShopCategoryView> shopCategoryPrefab_;
    Ref<Button> backButton_;
    std::vector<Ref<ShopBundleView>> bundleViews_;
    Ref<ShopBundleView> lastSelected_;
};

}  // namespace fizzwick

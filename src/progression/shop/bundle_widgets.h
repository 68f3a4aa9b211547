#pragma once

// The groups of widgets that the shop's tiles, its detail screen and the special offer have in common. Their fields
// are those of the component that holds them.

#include <string>
#include <string_view>

#include "engine/scene.h"

namespace fizzwick {

class Image;
class Label;

namespace services {
struct CatalogItem;
}

class BundlePrice {
public:
    void Describe(Fields& fields);

    /// In coins, or else in tickets if those are `accepted`. Without such a price it shows "???", logs that for the
    /// `screen` and returns false: what shows no price must not be sold.
    enum class Accepted { Coins, CoinsAndTickets };
    bool Show(const services::CatalogItem& bundle, std::string_view screen,
              Accepted accepted = Accepted::CoinsAndTickets) const;

    /// In place of a price, and without an icon.
    void ShowText(std::string text) const;

private:
    Ref<Image> priceIcon_;
    Ref<Label> priceText_;
};

/// One entry for each item of a bundle, and one for its currency.
class BundleContents {
public:
    void Describe(Fields& fields);
    void Show(const services::CatalogItem& bundle) const;

private:
    void AddItem(const std::string& itemId) const;
    void AddCurrency(const services::CatalogItem& bundle) const;

    Ref<Node> contentContainer_;
    /// Both have an image "Mask/Icon", and the second a label "Count".
    Ref<Node> contentPrefab_;
    Ref<Node> currencyContentPrefab_;
};

}  // namespace fizzwick

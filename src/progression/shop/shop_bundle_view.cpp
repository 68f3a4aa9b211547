/*
 * Runs one tile of the shop: its texts, picture, price, countdowns and what a click does. Init
 * stores the item and OnEnable redraws it; both go through UpdateItemUI, which derives free_,
 * hasPrice_ and alreadyBought_ and starts the countdown routines. ClickBuy relies on those flags,
 * so they are as fresh as the last redraw. A click leads to the detail screen, to a direct
 * purchase or to a question first, depending on the item's tags and price.
 */
#include "progression/shop/shop_bundle_view.h"

#include "backend/integrations/ads/rewarded_ads_button.h"
#include "backend/integrations/analytics/analytics_event_manager.h"
#include "backend/play_fab_manager.h"
#include "engine/host.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/overlays/info_box_manager.h"
#include "framework/overlays/toast_notifications_manager.h"
#include "framework/util/epoch.h"
#include "progression/shop/item_pictures.h"
#include "progression/shop/shop_detail_view.h"
#include "progression/shop/shop_listing.h"
#include "progression/shop/shop_view.h"

namespace fizzwick {
namespace {

using services::CatalogItem;
using services::UnixTime;
namespace Texts = ScriptLocalization::Shop;

constexpr float kLargestPicture = 112;
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

/// The custom data of a bundle that is bought without the detail screen.
struct InstantBuyItemDescription {
    void Members(JsonMembers& member) { member("longItemDescription", longItemDescription); }

    std::string longItemDescription;
};

/// With a line break after it. Empty when there is none, or this version does not know its term.
std::string LongDescription(const CatalogItem& bundle) {
    const auto description = TryReadJson<InstantBuyItemDescription>(bundle.CustomData);
    if (!description || !Localization::Current().HasTerm(description->longItemDescription)) return "";
    LogInfo("{}", description->longItemDescription);
    return Translate(description->longItemDescription) + "\n";
}

bool OwnsAllContents(const CatalogItem& bundle) {
    const auto owned = [](const std::string& itemId) { return PlayFabManager::Instance()->Inventory.Owns(itemId); };
    // The test for an empty list is needed because all_of is true for no items, which would mark a
    // bundle without items as owned.
    return bundle.Bundle && !bundle.Bundle->BundledItems.empty() &&
           std::ranges::all_of(bundle.Bundle->BundledItems, owned);
}

int SecondsUntil(UnixTime time) {
    return static_cast<int>(time - Epoch::Current());
}

std::string TimeLeftText(int seconds) {
    // 90000 seconds give "01d 01h" and 5400 give "01h 30m"; the rest is cut off, not rounded.
    if (seconds >= kDay) return fmt::format("{:02}d {:02}h", seconds / kDay, seconds % kDay / kHour);
    return fmt::format("{:02}h {:02}m", seconds / kHour, seconds % kHour / kMinute);
}

std::string ClockText(int seconds) {
    // Days appear only from 24 hours on: 93784 seconds start with "01:02:", 7384 with "02:".
    const std::string days = seconds >= kDay ? fmt::format("{:02}:", seconds / kDay) : "";
    return fmt::format("{}{:02}:{}", days, seconds % kDay / kHour, Epoch::SecondsToMinuteSecond(seconds));
}

}  // namespace

void ShopBundleView::Describe(Fields& fields) {
    fields.Required("buyButton", buyButton_);
    fields.Required("itemImage", itemImage_);
    fields.Required("headlineText", headlineText_);
    fields.Required("highlightText", highlightText_);
    fields.Required("timeLeftText", timeLeftText_);
    price_.Describe(fields);
}

void ShopBundleView::Init(CatalogItem itemData, ShopCategoryView& shopCategoryView) {
    itemData_ = std::move(itemData);
    shopCategoryView_ = &shopCategoryView;
    GetNode().SetName(itemData_.ItemId);
    UpdateItemUI();
}

void ShopBundleView::OnEnable() {
    Listen(buyButton_->onClick, &ShopBundleView::ClickBuy);
    // Before Init there is no item to draw.
    if (shopCategoryView_) UpdateItemUI();
}

void ShopBundleView::OnSelect(UiEvent&) {
    EventSystem::Current().firstSelected = &GetNode();
}

void ShopBundleView::UpdateItemUI() {
    // An Init on an inactive tile stops here after storing the item; OnEnable draws it later.
    if (!GetNode().ActiveInHierarchy()) return;
    // Countdowns of an earlier draw would otherwise go on writing to the same labels as the new
    // ones.
    StopAllRoutines();
    headlineText_->SetText(itemData_.DisplayName);
    SetHighlight(itemData_.Description);
    ShowTimeLeft();
    ShowItemImage();

    free_ = services::FindAmount(itemData_.VirtualCurrencyPrices, "FC").has_value();
    if (free_) price_.ShowText(Texts::FreeText());
    hasPrice_ = free_ || price_.Show(itemData_, "ShopBundleView");
    // Comes last, since it may overwrite the highlight and the price text set above.
    ShowOwnedState();
}

void ShopBundleView::ShowItemImage() const {
    const PictureSource source = ShowCatalogPicture(*itemImage_, itemData_.ItemImageUrl);
    // In both cases the image has no sprite of its own to take a size from.
    if (source == PictureSource::None || source == PictureSource::Swatch) return;
    const Platform platform = Host::Current().GetPlatform();
    const bool halved = source == PictureSource::BodyPart && itemData_.HasTag("resize") &&
                        (platform == Platform::Windows || platform == Platform::Mac);
    // Each side is capped on its own: 200 by 80 becomes 112 by 80, or 100 by 40 when halved.
    itemImage_->GetWidget().SetSize(
        glm::min(itemImage_->GetSprite().NativeSize() * (halved ? 0.5f : 1), kLargestPicture));
}

void ShopBundleView::ShowTimeLeft() {
    const bool rotates = !itemData_.HasTag("unaffectedByShopRotation");
    timeLeftText_->GetNode().Parent()->SetActive(rotates);
    if (!rotates) return;
    // With 3 days to the next rotation and 2 further weeks the countdown runs for 17 days.
    const std::chrono::weeks further(
        FurtherWeeksInShop(PlayFabManager::Instance()->Data.ShopRotationData, itemData_.ItemId));
    StartRoutine(
        UpdateTimeLeftCountDown(Epoch::DateTimeToEpochInSeconds(Epoch::DateTimeOfNextShopRotation() + further)));
}

void ShopBundleView::ShowOwnedState() {
    const std::optional<services::ItemInstance> pack = FindOwnedPack(itemData_.ItemId);
    alreadyBought_ = pack || OwnsAllContents(itemData_);
    if (!alreadyBought_ || (free_ && !pack)) return;
    // The daily box's plate says that it is taken, rather than standing empty under its countdown.
    if (free_) price_.ShowText(Texts::ClaimedText());
    if (pack && pack->Expiration) {
        StartRoutine(UpdateComeBackCountDown(*pack->Expiration));
    } else {
        SetHighlight(free_ ? Texts::ClaimedText() : Texts::BoughtText());
    }
}

void ShopBundleView::SetHighlight(const std::string& text) const {
    highlightText_->SetText(text);
    highlightText_->GetNode().Parent()->SetActive(!text.empty());
}

Routine ShopBundleView::UpdateTimeLeftCountDown(UnixTime end) {
    // The remaining time is read from the clock on each pass, so delays between ticks do not add
    // up. An end already past hides the tile without a wait.
    while (SecondsUntil(end) > 0) {
        timeLeftText_->SetText(TimeLeftText(SecondsUntil(end)));
        co_await Seconds(1);
    }
    SetActive(false);
    shopCategoryView_->RefreshVisibility();
}

Routine ShopBundleView::UpdateComeBackCountDown(UnixTime expiry) {
    // At least one second passes. If this device's clock is ahead, the reload brings the same pack back.
    do {
        // The first pass runs even for an expired pack, so a negative rest is raised to 0.
        SetHighlight(ReplaceAll(Texts::ComeBackInText(), "{TIME}", ClockText(std::max(SecondsUntil(expiry), 0))));
        co_await Seconds(1);
    } while (SecondsUntil(expiry) > 0);
    PlayFabManager::Instance()->GetPlayerInventory();
}

void ShopBundleView::ClickBuy() {
    // The order matters: ClaimFreeLootBox sends analytics events, so it is called for the free box
    // alone and not once alreadyBought_ is set.
    if (alreadyBought_ || (itemData_.ItemId == kFreeLootBoxId && !ClaimFreeLootBox())) return;
    if (!itemData_.HasTag("instantbuy")) {
        AnalyticsEventManager::Instance()->SendEvent(ShopItemClickedEvent(itemData_));
        GetView<ShopDetailView>(Layer::ShopDetail)->InspectBundle(itemData_);
    } else if (free_) {
        PlayFabManager::Instance()->BuyItem(itemData_);
    } else if (hasPrice_) {
        AskToBuy();
    }
}

bool ShopBundleView::ClaimFreeLootBox() const {
    // Asks the inventory again, since alreadyBought_ dates from the last redraw and a pack may
    // have come in since.
    if (FindOwnedPack(kFreeLootBoxId)) {
        ToastNotificationsManager::Instance()->ShowInfo(Wording::Of("Shop/AlreadyCollectedText"));
        return false;
    }
    const AnalyticsEventManager& analytics = *AnalyticsEventManager::Instance();
    if (buyButton_->Get<RewardedAdsButton>()) analytics.SendEvent(WatchedDailyLootBoxAdEvent());
    analytics.SendEvent(ClaimedDailyLootBoxEvent());
    return true;
}

void ShopBundleView::AskToBuy() const {
    // Question and purchase each hold a copy of the item, so neither depends on the tile still
    // holding it when the player answers.
    const Wording question(Composer([item = itemData_] {
        return item.DisplayName + "\n" + LongDescription(item) + Texts::ReallyWantToPurchase();
    }));
    const auto buy = [bundle = itemData_] { PlayFabManager::Instance()->BuyItem(bundle); };
    InfoBoxManager& box = *InfoBoxManager::Instance();
    box.SetButtonTexts(ScriptLocalization::Shared::YesText, ScriptLocalization::Shared::NoText, "");
    box.ShowGeneric(ScriptLocalization::Menu_Main::ShopButton, question, {&box, buy}, InfoBoxManager::JustClose());
}

}  // namespace fizzwick

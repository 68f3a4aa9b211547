// Buying with the game's own currencies, and what the shop offers now.

#include "backend/integrations/analytics/analytics_event_manager.h"
#include "backend/notifications/notification_manager.h"
#include "backend/play_fab_manager.h"
#include "base/text.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"

namespace fizzwick {
namespace {

using services::BackendError;
using services::CatalogItem;
using services::ItemInstance;
using services::SpecialOffer;

bool IsBundle(const ItemInstance& item) {
    return item.ItemClass == "Bundle";
}

bool NeedsNoThanks(const ItemInstance& item) {
    return IsBundle(item) || (item.ItemClass == "Editor" && item.UnitCurrency == "FC");
}

bool IsPartOrColor(std::string_view itemId) {
    constexpr std::array kMarks{"Arms", "Body", "Head", "Legs", "Hat", "base", "emission"};
    return std::ranges::any_of(kMarks, [&](std::string_view mark) { return Contains(itemId, mark); });
}

/// What the player reads of a refused step of a purchase. The refusals that the shop understands from their code are
/// said in the player's language, any other in the server's words, which the log keeps in any case.
Wording RefusalText(const BackendError& error) {
    using enum services::ErrorCode;
    switch (error.code) {
        case Unreachable:
        case BadReply: return ScriptLocalization::InfoBox::CouldNotConnectToServer;
        case ServerFault:
        case TooManyRequests: return ScriptLocalization::ToastNotifications::GenericError;
        case InsufficientFunds: return ScriptLocalization::InfoBox::InsufficientFundsText;
        // Such as a bundle that left the shop while it was open.
        case NotFound: return ScriptLocalization::Shop::NotOnOfferText;
        // The game pays for a new order in a currency of the price, and confirms only what it paid for. What is left
        // under this code is an item that the player has come to own meanwhile, or a bundle that brings nothing new.
        case NotAllowed: return ScriptLocalization::Shop::AlreadyOwnedText;
        default: return error.message;
    }
}

void ReportBoughtBundle(const std::vector<CatalogItem>& bundles, const std::string& itemId) {
    const auto bundle = std::ranges::find(bundles, itemId, &CatalogItem::ItemId);
    if (bundle == bundles.end()) return;
    const services::CurrencyAmounts& prices = bundle->VirtualCurrencyPrices;
    if (prices.empty() || services::FindAmount(prices, "FC") || services::FindAmount(prices, "TT")) return;
    AnalyticsEventManager::Instance()->SendEvent(ShopItemPurchasedEvent(*bundle));
}

}  // namespace

void PlayFabManager::BuyItem(const CatalogItem& item) {
    if (item.VirtualCurrencyPrices.empty()) return GenerateErrorMessage(item.ItemId + " has no price");
    // A second press while the first purchase is under way would pay twice.
    if (!purchasesUnderWay_.insert(item.ItemId).second) return LogInfo("{} is being bought already", item.ItemId);

    const auto ended = [this, itemId = item.ItemId] { purchasesUnderWay_.erase(itemId); };
    const auto pay = [this, ended, itemId = item.ItemId,
                      currency = item.VirtualCurrencyPrices.front().first](const services::OrderResult& order) {
        Send(
            services::PayForPurchase{order.OrderId, "Title" + titleId_, currency},
            [this, itemId](const services::OrderResult& paid) { ConfirmPurchase(paid.OrderId, itemId); },
            [ended](const BackendError& error) {
                ended();
                // The text says it all, so it is not repeated as the headline.
                GenerateErrorMessage(error.message, error, Notice::None);
                ShowOkayBox(ScriptLocalization::Shared::ErrorText, RefusalText(error), true);
            });
    };
    const auto failed = [ended](const BackendError& error) {
        ended();
        LogInfo("Purchase failed: {}", error.message);
        LogInfo("{}", error.Report());
        ShowOkayBox(ScriptLocalization::Shared::ErrorText, RefusalText(error));
    };
    Send(services::StartPurchase{{{.ItemId = item.ItemId, .Quantity = 1, .Annotation = item.Description}}}, pay,
         failed);
}

void PlayFabManager::ConfirmPurchase(const std::string& orderId, const std::string& itemId) {
    LogInfo("confirm purchase called {}", orderId);
    Send(
        services::ConfirmPurchase{orderId},
        [this, itemId](const auto& granted) {
            purchasesUnderWay_.erase(itemId);
            FinishPurchase(granted);
        },
        [this, itemId](const BackendError& error) {
            purchasesUnderWay_.erase(itemId);
            LogInfo("Confirming the purchase failed: {}", error.Report());
            ShowOkayBox(ScriptLocalization::Shared::ErrorText, RefusalText(error));
        });
}

void PlayFabManager::FinishPurchase(const services::GrantedItemsResult& granted) {
    OnPurchaseFinished.Raise(std::ranges::none_of(granted.Items, NeedsNoThanks));
    for (const ItemInstance& item : granted.Items) {
        LogDebug("confirmed: {}", item.ItemId);
        if (IsBundle(item)) {
            ReportBoughtBundle(Bundles, item.ItemId);
        } else if (IsPartOrColor(item.ItemId)) {
            NotificationManager::Instance()->AddNotificationOfItem(NotificationType::Item, item.ItemId);
        }
    }
    const bool seasonBoost = std::ranges::count(granted.Items, "seasonBoostWeekly", &ItemInstance::ItemId) > 0;
    const auto reloaded = [seasonBoost](bool succeeded) {
        if (succeeded && seasonBoost) Events::Instance()->FireOnSeasonDataUpdated();
    };
    GetPlayerInventory({this, reloaded});
}

services::ShopRotation PlayFabManager::GetCurrentShopRotation() const {
    const auto& [index, rotations] = Data.ShopRotationData;
    if (rotations.empty()) return {};
    const auto current = std::ranges::find(rotations, index, &services::ShopRotation::Id);
    return current == rotations.end() ? rotations.front() : *current;
}

bool PlayFabManager::IsItemUnaffectedOrPartOfCurrentShopRotation(const CatalogItem& item) const {
    return item.HasTag("unaffectedByShopRotation") ||
           std::ranges::count(GetCurrentShopRotation().Items, item.ItemId) > 0;
}

std::optional<SpecialOffer> SpecialOffersData::GetCustomSpecialOffer() const {
    const PlayFabManager& gateway = *PlayFabManager::Instance();
    const int level = gateway.Progress.CurrentLevel;
    std::vector<SpecialOffer> offers = SpecialOffers;
    std::erase_if(offers, [&](const SpecialOffer& offer) { return level < offer.MinLevel || level > offer.MaxLevel; });
    LogInfo("Special Offers Count pre: {}", offers.size());
    std::erase_if(offers, [&](const SpecialOffer& offer) {
        return std::ranges::count(gateway.Inventory.OwnedPacks, offer.BundleId, &ItemInstance::ItemId) > 0;
    });
    LogInfo("Special Offers Count after: {}", offers.size());
    if (offers.empty()) return std::nullopt;
    return offers[Random::Shared().Range(0, static_cast<int>(offers.size()))];
}

}  // namespace fizzwick

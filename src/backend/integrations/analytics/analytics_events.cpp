/*
 * Works out the parameters that events carry and hands finished events to the engine's analytics.
 * The detail functions run inside an event's constructor, where they read the level, the coins and
 * the game mode from the running managers, so the managers they use must exist by then. Execute
 * runs later and only passes on what was stored.
 */
#include "backend/integrations/analytics/analytics_events.h"

#include "backend/play_fab_manager.h"
#include "framework/config/config.h"

namespace fizzwick {
namespace {

int Level() {
    return PlayFabManager::Instance()->Progress.CurrentLevel;
}

int Coins() {
    return PlayFabManager::Instance()->Inventory.CurrencyGold;
}

// Empty while no game mode is set, so a match event still carries the key.
std::string GameModeName() {
    const std::optional<GameMode> mode = Config::Instance()->CurrentGameMode();
    return mode ? EnumName(*mode) : "";
}

// A currency in which the item has no price is reported with a price of 0.
AnalyticsParameters PriceParameters(const services::CatalogItem& item, const std::string& currency) {
    const int price = services::FindAmount(item.VirtualCurrencyPrices, currency).value_or(0);
    return {{"itemId", item.ItemId}, {"currency", currency}, {"price", price}, {"coins", Coins()}};
}

}  // namespace

// Bare events hand over an empty optional rather than an empty set of parameters.
void AnalyticsEvent::Execute() const {
    AppState<EngineAnalytics>().CustomEvent(name_, parameters_);
}

namespace detail {

AnalyticsParameters LoginParameters(const std::string& platform, bool guest) {
    return {{"platform", platform}, {"guestStatus", guest ? "isGuest" : "isNotGuest"}, {"currentLevel", Level()}};
}

AnalyticsParameters RegisterParameters(const std::string& platform, const std::string& loginType, int level) {
    return {{"platform", platform}, {"loginType", loginType}, {"currentLevel", level == 0 ? Level() : level}};
}

AnalyticsParameters EquipParameters(const std::string& abilityA, const std::string& abilityB) {
    return {{"abilityA", abilityA}, {"abilityB", abilityB}};
}

AnalyticsParameters CoinParameters() {
    return {{"coins", Coins()}};
}

AnalyticsParameters LevelAndCoinParameters() {
    return {{"currentLevel", Level()}, {"coins", Coins()}};
}

AnalyticsParameters MatchStartParameters() {
    return {{"gameMode", GameModeName()}, {"currentLevel", Level()}};
}

AnalyticsParameters MatchEndParameters(const MatchEndData& data) {
    return {{"gameMode", GameModeName()},
            {"map", data.Map},
            {"currentLevel", Level()},
            {"placement", data.Rank},
            {"bombsPlaced", data.BombsPlaced},
            {"abilitiesUsed", data.AbilitiesUsed},
            {"kills", data.Kills}};
}

AnalyticsParameters ShopItemParameters(const services::CatalogItem& item) {
    // The order decides: an item priced in both RM and GO is reported with its RM price alone.
    for (const char* currency : {"RM", "GO"}) {
        if (services::FindAmount(item.VirtualCurrencyPrices, currency)) return PriceParameters(item, currency);
    }
    return PriceParameters(item, "");
}

AnalyticsParameters OfferParameters(const services::CatalogItem& item) {
    // Calling front() on an empty list is undefined, so an item without prices gets an empty
    // currency.
    return PriceParameters(item, item.VirtualCurrencyPrices.empty() ? "" : item.VirtualCurrencyPrices.front().first);
}

}  // namespace detail
}  // namespace fizzwick

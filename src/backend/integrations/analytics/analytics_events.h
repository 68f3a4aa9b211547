/*
 * Defines the events as types built from templates, so that a new event needs an alias and no
 * class body of its own. A bare event carries a name alone, a value event adds one key with its
 * value, and a made event gets its parameters from a function in the detail namespace. Each of
 * them fills the AnalyticsEvent base in its constructor, and Execute later posts what is stored
 * there.
 */
#pragma once

// Everything that the game reports, one class for each event. What an event says about the player, such as the level,
// is read when it is made.

#include <algorithm>
#include <string>
#include <string_view>

#include "framework/core/analytics_services.h"

namespace fizzwick {

namespace services {
struct CatalogItem;
}

// Execute is const, so a temporary event can be sent through a const reference, as SendEvent takes
// it.
class IAnalyticsEvent {
public:
    virtual ~IAnalyticsEvent() = default;

    /// Posts the event.
    virtual void Execute() const = 0;
};

class AnalyticsEvent : public IAnalyticsEvent {
public:
    void Execute() const override;

protected:
    /// The name is a literal.
    explicit AnalyticsEvent(std::string_view name, std::optional<AnalyticsParameters> parameters = {})
        : name_(name), parameters_(std::move(parameters)) {}

private:
    // A view, not a copy: the characters must outlive the event. Those of a Literal template
    // argument do, because such an object has static storage.
    std::string_view name_;
    // No value for a bare event. Otherwise fixed at construction, so a later change of level or
    // coins does not alter the event.
    std::optional<AnalyticsParameters> parameters_;
};

/// How a match went for the first local player.
struct MatchEndData {
    /// The name of its scene.
    std::string Map;
    /// 1 is the best.
    int Rank = 0;
    // Taken from the match's own score, while the two counts below come from MatchTallies.
    int Kills = 0;
    int BombsPlaced = 0;
    int AbilitiesUsed = 0;
};

namespace detail {

// Carries a string literal as a template argument, which a plain literal cannot be. Size counts
// the closing null: "coins" gives 6, so text can be read as a C string. The member must stay
// public for the type to be allowed there.
template <size_t Size>
struct Literal {
    constexpr Literal(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }
    char text[Size]{};
};

template <Literal Name>
struct BareEvent : AnalyticsEvent {
    BareEvent() : AnalyticsEvent(Name.text) {}
};

// LevelUpEvent(7) posts newLevel with the number 7; without a third template argument the value is
// a string.
template <Literal Name, Literal Key, class Value = std::string>
struct ValueEvent : AnalyticsEvent {
    explicit ValueEvent(Value value) : AnalyticsEvent(Name.text, AnalyticsParameters{{Key.text, std::move(value)}}) {}
};

/// An event whose parameters a function works out from the constructor's arguments.
template <Literal Name, auto Parameters>
struct MadeEvent;

// Args are deduced from the function's own signature, so the event's constructor takes just what
// the function takes. The function runs during construction; one without arguments, such as
// CoinParameters, gives an event made with none.
template <Literal Name, class... Args, AnalyticsParameters (*Parameters)(Args...)>
struct MadeEvent<Name, Parameters> : AnalyticsEvent {
    explicit MadeEvent(Args... args) : AnalyticsEvent(Name.text, Parameters(args...)) {}
};

AnalyticsParameters LoginParameters(const std::string& platform, bool guest);
/// A level of 0 stands for the current one.
AnalyticsParameters RegisterParameters(const std::string& platform, const std::string& loginType, int level);
AnalyticsParameters EquipParameters(const std::string& abilityA, const std::string& abilityB);
AnalyticsParameters CoinParameters();
AnalyticsParameters LevelAndCoinParameters();
AnalyticsParameters MatchStartParameters();
// Also serves MatchQuitEvent, which differs from MatchEndEvent only in its name.
AnalyticsParameters MatchEndParameters(const MatchEndData& data);
/// With the price in real money, or else in coins.
AnalyticsParameters ShopItemParameters(const services::CatalogItem& item);
/// With the item's first price.
AnalyticsParameters OfferParameters(const services::CatalogItem& item);

}  // namespace detail

using ApplicationStartEvent = detail::BareEvent<"application.Start">;
using ApplicationQuitEvent = detail::BareEvent<"application.Quit">;

using LoginEvent = detail::MadeEvent<"player.Login", detail::LoginParameters>;
using CreateAccountEvent = detail::ValueEvent<"player.CreateAccount", "platform">;
using RegisterEvent = detail::MadeEvent<"player.Register", detail::RegisterParameters>;
using LevelUpEvent = detail::ValueEvent<"player.LevelUp", "newLevel", int>;
using AbilityAvailableEvent = detail::ValueEvent<"player.AbilityAvailable", "ability">;
using AbilityEquipEvent = detail::MadeEvent<"player.AbilityEquip", detail::EquipParameters>;
using AbilityUnlockEvent = detail::ValueEvent<"player.AbilityUnlock", "ability">;
using AbilityLevelUpEvent = detail::ValueEvent<"player.AbilityLevelUp", "ability">;
using OpenLootBoxEvent = detail::BareEvent<"player.OpenLootBox">;
using QuestClaimEvent = detail::ValueEvent<"player.QuestClaim", "questType">;
using QuestCompleteEvent = detail::ValueEvent<"player.QuestComplete", "questType">;

using OpenMainMenuEvent = detail::BareEvent<"menu.OpenMainMenu">;
using OpenModeSelectionEvent = detail::BareEvent<"menu.OpenModeSelection">;
using OpenAbilitySelectionEvent = detail::BareEvent<"menu.OpenAbilitySelection">;
using OpenCustomizingEvent = detail::BareEvent<"menu.OpenCustomizing">;
using OpenRankingEvent = detail::BareEvent<"menu.OpenRanking">;
using OpenSeasonEvent = detail::BareEvent<"menu.OpenSeason">;
using OpenShopEvent = detail::MadeEvent<"menu.OpenShop", detail::CoinParameters>;
using OpenTournamentEvent = detail::BareEvent<"menu.OpenTournament">;

using MatchStartEvent = detail::MadeEvent<"match.Start", detail::MatchStartParameters>;
using MatchEndEvent = detail::MadeEvent<"match.End", detail::MatchEndParameters>;
using MatchQuitEvent = detail::MadeEvent<"match.Quit", detail::MatchEndParameters>;

using ShopItemClickedEvent = detail::MadeEvent<"monetization.ShopItemClicked", detail::ShopItemParameters>;
using ShopItemClickedBuyEvent = detail::MadeEvent<"monetization.ShopItemClickedBuy", detail::ShopItemParameters>;
using ShopItemPurchasedEvent = detail::MadeEvent<"monetization.ShopItemPurchased", detail::ShopItemParameters>;
using SpecialOfferBuyEvent = detail::MadeEvent<"monetization.SpecialOfferBuy", detail::OfferParameters>;
using SpecialOfferCancelEvent = detail::MadeEvent<"monetization.SpecialOfferCancel", detail::OfferParameters>;
using ClaimedDailyLootBoxEvent = detail::MadeEvent<"monetization.ClaimedDailyLootBox", detail::LevelAndCoinParameters>;
using WatchedDailyLootBoxAdEvent = detail::BareEvent<"monetization.WatchedDailyLootBoxAd">;
using WatchedBoostAdEvent = detail::ValueEvent<"monetization.WatchedBoostAd", "boostType">;

}  // namespace fizzwick

#pragma once

// The game's balancing and switches, as the backend delivers them: a map from keys to texts, most of which are JSON.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/log.h"
#include "services/protocol/backend/data_requests.h"
#include "services/protocol/backend/title_data.h"
#include "simulation/setup/match_balance.h"

namespace fizzwick {

using TitleTexts = decltype(services::DataResult::Data);

struct SpecialOffersData : services::SpecialOffersData {
    /// Drawn from the offers for the signed-in player's level that they do not own yet.
    std::optional<services::SpecialOffer> GetCustomSpecialOffer() const;
};

struct TitleData {
    /// Throws FormatError when a required key is missing or malformed.
    static TitleData Read(const TitleTexts& texts);

    int BalancingTableVersion = 0;
    services::XPBalancing XPBalancing;
    /// "udp" or "tcp", for "windows", "macos", "ios" and "android".
    std::map<std::string, std::string, std::less<>> NetworkProtocolSettings;
    services::PriceData PriceData;
    services::ExternalConfig Config;
    services::PostGameRewards PostGameRewards;
    services::TournamentConfig TournamentConfig;
    services::RankingPointsRewards RankingPointsRewards;
    services::BotPartExceptionsData BotPartExceptionsData;
    services::RankedSeasonConfig RankedSeasonConfig;
    Simulation::BattleRoyaleConfig BattleRoyaleConfig;
    services::ShopRotationData ShopRotationData;
    fizzwick::SpecialOffersData SpecialOffersData;
    services::ModuleActiveStateData ModuleActiveStateData;
    Simulation::PowerUpConfig PowerUpConfig;
    /// By the name of a game mode.
    std::map<std::string, Simulation::SuddenDeathConfig> SuddenDeathConfigs;
    services::SeasonLayerConfig SeasonLayerConfig;
};

/// Throws FormatError without that key.
const std::string& RequiredText(const TitleTexts& texts, std::string_view key);

/// Throws FormatError when the key is missing or malformed.
template <class T>
T ParseRequired(const TitleTexts& texts, std::string_view key, JsonNames names = JsonNames::Exact) {
    return ReadJson<T>(RequiredText(texts, key), names, key);
}

/// A key that is missing or malformed is logged, by default under its own name, and gives the record's defaults.
template <class T>
T ParseTitleData(const TitleTexts& texts, std::string_view key, JsonNames names = JsonNames::Exact,
                 std::string_view nameInLog = {}) {
    const auto text = texts.find(key);
    std::optional<T> record = text == texts.end() ? std::nullopt : TryReadJson<T>(text->second, names);
    if (!record) LogError("[PLAYFAB] {} key not found.", nameInLog.empty() ? key : nameInLog);
    return std::move(record).value_or(T{});
}

}  // namespace fizzwick

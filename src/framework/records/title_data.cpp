#include "framework/records/title_data.h"

#include "base/text.h"

namespace fizzwick {
namespace {

int ReadBalancingVersion(const TitleTexts& texts) {
    const std::optional<int> version = ParseNumber<int>(Trim(RequiredText(texts, "balancingTableVersion")));
    if (!version) LogError("[PLAYFAB] \"balancingTableVersion\" is invalid.");
    return version.value_or(0);
}

}  // namespace

const std::string& RequiredText(const TitleTexts& texts, std::string_view key) {
    const auto text = texts.find(key);
    if (text == texts.end()) throw FormatError("{} key not found", key);
    return text->second;
}

TitleData TitleData::Read(const TitleTexts& texts) {
    constexpr JsonNames kAnyCase = JsonNames::CaseBlind;
    const auto read = [&]<class T>(T& record, std::string_view key, JsonNames names = JsonNames::Exact,
                                   std::string_view nameInLog = {}) {
        record = ParseTitleData<T>(texts, key, names, nameInLog);
    };

    TitleData data;
    data.XPBalancing = ParseRequired<services::XPBalancing>(texts, "xpBalancing");
    data.BalancingTableVersion = ReadBalancingVersion(texts);
    data.NetworkProtocolSettings = ParseRequired<decltype(NetworkProtocolSettings)>(texts, "networkProtocol");
    read(data.PriceData, "priceData");
    read(data.Config, "config");
    read(data.PostGameRewards, "postGameRewards");
    read(data.TournamentConfig, "tournamentConfig");
    read(data.RankingPointsRewards, "RankingPointsRewards");
    read(data.BotPartExceptionsData, "BotPartExceptionsData");
    read(data.RankedSeasonConfig, "RankedSeasonConfig");
    read(data.BattleRoyaleConfig, "battleRoyaleConfig");
    read(data.ShopRotationData, "ShopRotationData", kAnyCase);
    if (const auto offers = texts.find("SpecialOffersData"); offers != texts.end()) {
        LogInfo("SpecialOffersData: {}", offers->second);
    }
    read(data.SpecialOffersData, "SpecialOffersData", kAnyCase);
    read(data.ModuleActiveStateData, "ModuleActiveStateData", kAnyCase);
    if (texts.contains("ModuleActiveStateData")) {
        LogInfo("RankMode: {}", data.ModuleActiveStateData.RankedModeActive ? "True" : "False");
    }
    read(data.PowerUpConfig, "powerUpConfig");
    read(data.SuddenDeathConfigs, "suddenDeathConfig", kAnyCase, "SuddenDeathConfig");
    read(data.SeasonLayerConfig, "seasonLayerConfig", kAnyCase, "SeasonLayerConfig");
    return data;
}

}  // namespace fizzwick

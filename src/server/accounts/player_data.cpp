/*
 * Answers a player's requests for title data, news, keyed values and badges, and stores what the
 * client sends. The readers of keyed values fetch a full set first and narrow it in Select. Client
 * writes are held to limits on value size, and the stats function goes through the same WriteData
 * as a plain update, so the limit on the number of keys holds for it too.
 */
#include "server/accounts/player_data.h"

#include <algorithm>

#include "server/backend/routes.h"
#include "services/protocol/backend/social_records.h"

namespace fizzwick::server {
namespace {

using namespace services;

constexpr size_t kMaxKeys = 32;
constexpr size_t kMaxValueBytes = 16 * 1024;

struct Badges : AllNotifications {
    static constexpr std::string_view kKey = "badges";
};

/// No keys means all of them.
DataResult Select(DataResult all, const std::vector<std::string>& keys) {
    // A requested key that does not exist is left out of the answer without an error.
    if (!keys.empty())
        std::erase_if(all.Data, [&](const auto& entry) { return !std::ranges::count(keys, entry.first); });
    return all;
}

DataResult ReadTitleData(Player& player, const GetTitleData& request) {
    return Select({player.content.TitleDataAt(player.now)}, request.Keys);
}

/// An item dated in the future waits for its day.
TitleNewsResult ReadNews(Player& player, const GetTitleNews&) {
    TitleNewsResult result{player.content.news};
    // An item stamped exactly now is already shown.
    std::erase_if(result.News, [&](const TitleNewsItem& item) { return item.Timestamp > player.now; });
    return result;
}

template <DataArea Area, class Request>
DataResult ReadData(Player& player, const Request& request) {
    const std::string& owner = request.PlayFabId.empty() ? player.id : request.PlayFabId;
    DataResult all;
    // The last parameter is true for the owner alone, so another player gets just the public rows;
    // a private key is left out without an error.
    for (const Row& row :
         player.store.Query("SELECT key, value FROM player_data WHERE player = ? AND area = ? AND (public OR ?)",
                            {owner, static_cast<int>(Area), owner == player.id})) {
        all.Data[row.Text(0)] = row.Text(1);
    }
    return Select(std::move(all), request.Keys);
}

void ExpectToFit(std::string_view value) {
    if (value.size() > kMaxValueBytes) {
        throw Refusal(ErrorCode::TooLarge, "A value may take up to {} bytes.", kMaxValueBytes);
    }
}

EmptyResult WriteData(Player& player, const UpdateUserData& request) {
    const Refusal tooMany(ErrorCode::TooLarge, "A player may keep up to {} keys.", kMaxKeys);
    if (request.Data.size() > kMaxKeys) throw tooMany;
    for (const auto& [key, value] : request.Data) {
        ExpectText("key", key, 1, 64);
        ExpectToFit(value);
        player.Write(DataArea::User, key, value, request.Permission == UserDataPermission::Public);
    }
    // Counted again after writing, as the request cannot show how many keys were there before: 30
    // kept and 5 new ones make 35 and are refused, while 5 that overwrite kept ones stay at 30.
    // The empty request reads all of the player's own keys, private ones too.
    if (ReadData<DataArea::User>(player, GetUserData{}).Data.size() > kMaxKeys) throw tooMany;
    return {};
}

void StorePlayerStats(CloudCall& call) {
    const auto key = call.Argument<std::string>("key");
    if (key != kPlayerStatsKey) throw Refusal(ErrorCode::InvalidParams, "The key must be {}.", kPlayerStatsKey);
    // Decoded as StoredStats and written out again, so what is kept is this program's JSON, not
    // the client's text.
    WriteData(call.player, {.Data = {{key, WriteJson(call.EncodedArgument<StoredStats>("playerStats"))}}});
}

Badges StoreBadges(CloudCall& call) {
    const auto badges = call.EncodedArgument<Badges>("updatedNotifications");
    ExpectToFit(WriteJson(badges));
    call.player.Save(badges);
    return badges;
}

}  // namespace

void AddDataRoutes(Routes& routes) {
    routes.Add(ReadTitleData);
    routes.Add(ReadNews);
    routes.Add(ReadData<DataArea::User, GetUserData>);
    routes.Add(ReadData<DataArea::ReadOnly, GetUserReadOnlyData>);
    routes.Add(WriteData);
    routes.AddFunction("AddPlayerStatsToTitleData", StorePlayerStats);
    routes.AddFunction("GetNotifications", [](Player& player) { return player.Load<Badges>(); });
    routes.AddFunction("SyncNotifications", StoreBadges);
}

}  // namespace fizzwick::server

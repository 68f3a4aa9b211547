/*
 * Reads and changes what identifies a player: display name, account details, contact address, push
 * token and tags. The handlers work on the calling player's own data, except FindAccount, which
 * looks up an account by name. Names are matched through FoldName, so Rename has to write the
 * folded key together with the name, or lookups would miss it. The tag functions take their
 * argument through TagOf, which holds all three to the same length.
 */
#include "server/accounts/profiles.h"

#include "base/text.h"
#include "server/accounts/email_address.h"
#include "server/accounts/name_folding.h"
#include "server/backend/routes.h"

namespace fizzwick::server {
namespace {

using namespace services;

constexpr size_t kMaxTags = 32;

AccountInfoResult ReadOwnAccount(Player& player, const GetPlayerCombinedInfo&) {
    const Row row =
        *player.store.QueryOne("SELECT display_name, username, email FROM players WHERE id = ?", {player.id});
    return {AccountInfo{player.id, row.Optional<std::string>(0), row.Optional<std::string>(1),
                        row.Optional<std::string>(2)}};
}

AccountInfoResult FindAccount(Player& player, const GetAccountInfo& request) {
    // Equal means that both or neither are given; it must be just one of them.
    if (request.Username.has_value() == request.TitleDisplayName.has_value()) {
        throw Refusal(ErrorCode::InvalidParams, "Give either a user name or a display name.");
    }
    // A name left out becomes NULL, which equals nothing in SQL, so its half of the OR cannot
    // match.
    const auto key = [](const std::optional<std::string>& name) {
        return name ? std::optional(FoldName(*name)) : std::nullopt;
    };
    const std::optional<Row> row =
        player.store.QueryOne("SELECT id, display_name FROM players WHERE username_key = ? OR display_key = ?",
                              {key(request.Username), key(request.TitleDisplayName)});
    if (!row) throw Refusal(ErrorCode::AccountNotFound, "There is no player of that name.");
    // Only the id and the display name go out; the user name and e-mail address of the account do
    // not.
    return {AccountInfo{row->Text(0), row->Optional<std::string>(1)}};
}

PlayerProfileResult ReadProfile(Player& player, const GetPlayerProfile&) {
    return {player.id, ReadOwnAccount(player, {}).AccountInfo->TitleDisplayName};
}

DisplayNameResult Rename(Player& player, const UpdateUserTitleDisplayName& request) {
    const std::string name(Trim(request.DisplayName));
    // Checked after trimming, so spaces cannot fill up the minimum: "  Al  " becomes "Al" and is
    // too short.
    ExpectText("name", name, 3, 25);
    ExpectVisibleName("name", name);
    // OR IGNORE leaves the row alone when the new name breaks a unique constraint, so no changed
    // row means that someone else has the name.
    if (!player.store.Run("UPDATE OR IGNORE players SET display_name = ?, display_key = ? WHERE id = ?",
                          {name, FoldName(name), player.id})) {
        throw Refusal(ErrorCode::NameNotAvailable, "That name is already taken.");
    }
    return {name};
}

EmptyResult SetContactEmail(Player& player, const AddOrUpdateContactEmail& request) {
    ExpectEmailAddress(request.EmailAddress);
    // Login looks at the email column, so this changes no credentials.
    player.store.Run("UPDATE players SET contact_email = ? WHERE id = ?", {request.EmailAddress, player.id});
    return {};
}

EmptyResult SetPushToken(Player& player, const AndroidDevicePushNotificationRegistration& request) {
    ExpectText("device token", request.DeviceToken, 1, 4096);
    player.store.Run("UPDATE players SET push_token = ? WHERE id = ?", {request.DeviceToken, player.id});
    return {};
}

PlayerTagsResult ReadTags(Player& player, const GetPlayerTags& request) {
    if (!request.PlayFabId.empty() && request.PlayFabId != player.id) {
        throw Refusal(ErrorCode::Forbidden, "Another player's tags are private.");
    }
    PlayerTagsResult result;
    for (const Row& row : player.store.Query("SELECT tag FROM tags WHERE player = ? ORDER BY tag", {player.id})) {
        result.Tags.push_back(row.Text(0));
    }
    return result;
}

std::string TagOf(const CloudCall& call) {
    std::string tag =
        ReadFromClient([&] { return FromJson<std::string>(call.parameter, JsonNames::Exact, "the tag"); });
    ExpectText("tag", tag, 1, 64);
    return tag;
}

void AddTag(CloudCall& call) {
    call.player.SetTag(TagOf(call), true);
    // Counted after adding: 32 tags pass, a 33rd is refused. The refusal reaches the client as the
    // function's error, not as a failed request.
    if (ReadTags(call.player, {}).Tags.size() > kMaxTags) throw Refusal(ErrorCode::NotAllowed, "Too many tags.");
}

}  // namespace

void AddProfileRoutes(Routes& routes) {
    routes.Add(ReadOwnAccount);
    routes.Add(FindAccount);
    routes.Add(ReadProfile);
    routes.Add(Rename);
    routes.Add(SetContactEmail);
    routes.Add(SetPushToken);
    routes.Add(ReadTags);
    routes.AddFunction("AddPlayerTagFromClient", AddTag);
    routes.AddFunction("RemovePlayerTagFromClient", [](CloudCall& call) { call.player.SetTag(TagOf(call), false); });
    routes.AddFunction("CheckIfPlayerHasTag", [](CloudCall& call) { return call.player.HasTag(TagOf(call)); });
}

}  // namespace fizzwick::server

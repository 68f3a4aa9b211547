/*
 * Offers a friend request beside a player's name and sends it on a press. Init stores the name
 * that AddAsFriend sends later, so it has to run first.
 */
#include "multiplayer/rooms/match_over_player_info.h"

#include "backend/play_fab_manager.h"
#include "base/text.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "multiplayer/social/chat/photon_chat_manager.h"
#include "multiplayer/social/friends/friend_list_view.h"

namespace fizzwick::inline Brackwen::inline Framework {
namespace {

// A further player at a device is called "Name (1)".
bool HasAnAccount(const std::string& name) {
    // Judged by the name alone: "Guest7" and every name in BotNames are turned down too.
    return !name.starts_with("Guest") && !name.ends_with(")") &&
           std::ranges::count(Config::Instance()->BotNames, name) == 0;
}

bool CouldBecomeFriend(const std::string& name) {
    const PlayFabManager& gateway = *PlayFabManager::Instance();
    const PlayerProfile& own = gateway.Profile;
    // Your own row and present friends are ruled out by display name, as a row carries no id.
    return !own.PlayerNotRegistered() && name != own.DisplayName() && HasAnAccount(name) &&
           std::ranges::count(gateway.friends, name, &Friend::Name) == 0;
}

}  // namespace

void MatchOverPlayerInfo::Describe(Fields& fields) {
    fields.Required("addAsFriendButton", addAsFriendButton_);
    fields.Required("checkMark", checkMark_);
    fields.Action("AddAsFriend", &MatchOverPlayerInfo::AddAsFriend);
}

void MatchOverPlayerInfo::Init(const std::string& userName) {
    userName_ = userName;
    // Takes back what AddAsFriend changed, in case the row is used for another player.
    addAsFriendButton_->SetActive(true);
    checkMark_->SetActive(false);
    SetActive(CouldBecomeFriend(userName));
}

void MatchOverPlayerInfo::AddAsFriend() {
    // While an id is held there, a press changes nothing and sends nothing.
    if (!FriendListView::userIdOfPotentialFriend().empty()) return;
    addAsFriendButton_->SetActive(false);
    checkMark_->SetActive(true);
    PhotonChatManager::Instance()->AddFriend(userName_);
}

}  // namespace fizzwick::inline Brackwen::inline Framework

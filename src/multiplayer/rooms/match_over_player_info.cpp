#include "multiplayer/rooms/match_over_player_info.h"

#include "backend/play_fab_manager.h"
#include "base/text.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "multiplayer/social/chat/photon_chat_manager.h"

namespace fizzwick::inline Brackwen::inline Framework {
namespace {

// A further player at a device is called "Name (1)".
bool HasAnAccount(const std::string& name) {
    return !name.starts_with("Guest") && !name.ends_with(")") &&
           std::ranges::count(Config::Instance()->BotNames, name) == 0;
}

bool CouldBecomeFriend(const std::string& name) {
    const PlayerProfile& own = PlayFabManager::Instance()->Profile;
    // TODO(multiplayer): and none of PlayFabManager's friends has that TitleDisplayName.
    return !own.PlayerNotRegistered() && name != own.DisplayName() && HasAnAccount(name);
}

}  // namespace

void MatchOverPlayerInfo::Describe(Fields& fields) {
    fields.Required("addAsFriendButton", addAsFriendButton_);
    fields.Required("checkMark", checkMark_);
    fields.Action("AddAsFriend", &MatchOverPlayerInfo::AddAsFriend);
}

void MatchOverPlayerInfo::Init(const std::string& userName) {
    userName_ = userName;
    addAsFriendButton_->SetActive(true);
    checkMark_->SetActive(false);
    SetActive(CouldBecomeFriend(userName));
}

void MatchOverPlayerInfo::AddAsFriend() {
    // TODO(multiplayer): nothing while FriendListView's userIdOfPotentialFriend is not empty.
    addAsFriendButton_->SetActive(false);
    checkMark_->SetActive(true);
    PhotonChatManager::Instance()->AddFriend(userName_);
}

}  // namespace fizzwick::inline Brackwen::inline Framework

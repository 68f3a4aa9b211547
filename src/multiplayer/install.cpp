/*
 * Hooks the multiplayer code into the app in one call: a MatchRoom for the match code, the
 * component types, and the test for whether the stick is taken. ManagedMatchRoom has no state and
 * looks its managers up on each call, so it can be created before they exist.
 */
#include "multiplayer/install.h"

#include "engine/scene.h"
#include "framework/widgets/player_menu_drag.h"
#include "match/session/match_room.h"
#include "multiplayer/connection/mode_dependent_region_switcher.h"
#include "multiplayer/connection/network_error_manager.h"
#include "multiplayer/connection/photon_init_manager.h"
#include "multiplayer/custom/custom_create_view.h"
#include "multiplayer/custom/custom_match_lobby_view.h"
#include "multiplayer/custom/room_list_widgets.h"
#include "multiplayer/lobby/bots_slot_manager.h"
#include "multiplayer/lobby/lobby_view.h"
#include "multiplayer/rooms/match_over_player_info.h"
#include "multiplayer/rooms/next_match.h"
#include "multiplayer/rooms/room_manager.h"
#include "multiplayer/social/chat/photon_chat_manager.h"
#include "multiplayer/social/emojis/emoji_bar.h"
#include "multiplayer/social/emojis/emoji_key_binding_headline_controller.h"
#include "multiplayer/social/emojis/emoji_manager.h"
#include "multiplayer/social/emojis/radial_menu.h"
#include "multiplayer/social/friends/friend_list_view.h"
#include "multiplayer/social/friends/friend_rows.h"
#include "multiplayer/social/notifications/news_view.h"
#include "multiplayer/social/party/friend_invite_handler.h"
#include "multiplayer/social/party/friend_invite_view.h"
#include "multiplayer/social/party/play_selection_button.h"

namespace fizzwick {
namespace {

/// The match's room is the room manager's.
class ManagedMatchRoom final : public MatchRoom {
public:
    bool IsSpectator() const override { return RoomManager::Instance()->IsSpectator(); }
    bool AllPlayersScenesReady() const override { return RoomManager::Instance()->AllPlayersScenesReady(); }
    void ClearLastMatchData() override { RoomManager::Instance()->ClearLastMatchData(); }
    void RememberRoomForRematch() override { RoomManager::Instance()->RememberRoomForRematch(); }
    // This call goes to RematchManager, unlike the others, so the match sees one interface with
    // two managers behind it.
    void SetupRematch() override { RematchManager::Instance()->SetupRematch(); }
};

}  // namespace

// StickTaken has to be obtainable from the app when this runs, because its callback is set here.
// The assignment replaces a callback set earlier.
void InstallMultiplayer(App& app) {
    // Registered under the interface, since ManagedMatchRoom is local to this file and can't be
    // named elsewhere.
    app.Provide<MatchRoom>(std::make_shared<ManagedMatchRoom>());
    ComponentRegistry& components = app.Components();
    // A new component type belongs in one of these calls. Rows made from a prefab, such as
    // PlayerInRoom, are listed just like the views that create them.
    components.Add<RoomManager, GameModeManager, RematchManager, MatchOverPlayerInfo>();
    components.Add<PhotonInitManager, ModeDependentRegionSwitcher, NetworkErrorManager, PhotonChatManager>();
    components
        .Add<LobbyView, BotsSlotManager, FriendInviteView, FriendInviteHandler, PlaySelectionButton, WorldAnchor>();
    components.Add<CustomCreateView, OptionToggle, PowerUpSelector, AbilityButton, AcceptOnCancel,
                   OptionSelectorNavigationRedirect, CustomArenaButton, ArenaPlan>();
    components.Add<FriendListView, FriendListContainer, FriendInFriendList, ReceivedFriendRequestInFriendList,
                   InviteCancelButtonContainer>();
    components.Add<NewsView>();
    // PlayerInfo is listed beside LobbyPlayer, which derives from it, as each is a component type
    // in its own right.
    components
        .Add<CustomMatchLobbyView, PlayerInRoom, MatchOption, LobbySelectView, RoomButton, PlayerInfo, LobbyPlayer>();
    components.Add<EmojiManager, EmojiBar, EmojiButton, Kessa_RadialMenu, Kessa_RadialMenuElement,
                   EmojiKeyBindingHeadlineController>();
    // The emoji wheel has the stick while it is open.
    app.Get<StickTaken>().taken = [] {
        // Looked up on each query, because the manager may come or go after installation. Without
        // one the answer is false and the stick stays free, and the test before the arrow keeps an
        // empty reference from being followed.
        const Ref<EmojiManager> emojis = EmojiManager::Existing();
        return emojis && emojis->EmojiRadialMenuActive;
    };
}

}  // namespace fizzwick

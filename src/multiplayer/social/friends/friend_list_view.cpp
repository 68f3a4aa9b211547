/*
 * Shows friends and received requests as rows and links their buttons for a controller. The data
 * belongs to PlayFabManager; two maps here find the rows by user id. Showing the screen rebuilds
 * all rows, while later list events add, update or destroy them one by one, and both ways lead to
 * a delayed SetNavigation. The top-to-bottom order is kept in the children of the spawn location
 * and not in the maps, so navigation reads it from there. Handlers that keep data run while the
 * screen is hidden too; those that redraw test Shown() first.
 */
#include "multiplayer/social/friends/friend_list_view.h"

#include "backend/play_fab_manager.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/framework.h"
#include "framework/layers/layer_config.h"
#include "framework/localization/script_localization.h"
#include "framework/net/realtime.h"
#include "framework/overlays/toast_notifications_manager.h"
#include "multiplayer/social/chat/photon_chat_manager.h"
#include "multiplayer/social/friends/friend_list_actions.h"
#include "multiplayer/social/friends/friend_rows.h"
#include "multiplayer/social/party/friend_invite_handler.h"
#include "services/protocol/realtime/rooms.h"

namespace fizzwick {
namespace {

constexpr float kNavigationDelay = 0.2f;

bool Shown() {
    return IsShown(Layer::FriendList);
}

// An empty reference becomes a null link, so passing one clears a direction instead of leaving an
// old target in it.
Selectable* Link(const Ref<Button>& button) {
    return button ? button.Get() : nullptr;
}

/// The row's party button, or its remove button while the custom lobby hides them all: that lobby removes its
/// players from a list of its own.
Ref<Button> MainButton(const FriendInFriendList& row) {
    // GetActiveButton goes by the stored status and may name a button that is switched off, hence
    // the extra ActiveSelf test.
    const Ref<Button>& party = row.Buttons().GetActiveButton();
    return party && party->GetNode().ActiveSelf() ? party : row.RemoveButton();
}

// Sets both directions at once. If one side is missing, the other side's link towards it is
// cleared.
void LinkVertically(const Ref<Button>& upper, const Ref<Button>& lower) {
    if (upper) upper->down = Link(lower);
    if (lower) lower->up = Link(upper);
}

}  // namespace

CachedPlayerStatuses& FriendListView::cachedPlayerStatuses() {
    return AppState<CachedPlayerStatuses>();
}

void FriendListView::Describe(Fields& fields) {
    fields.Required("friendRowTemplate", friendRowTemplate_);
    fields.Required("requestRowTemplate", requestRowTemplate_);
    fields.Required("spawnLocation", spawnLocation_);
    fields.Required("sendFriendRequestLayer", sendFriendRequestLayer_);
    fields.Required("openSendFriendRequestLayer", openSendFriendRequestLayer_);
    fields.Required("closeSendFriendRequestLayer", closeSendFriendRequestLayer_);
    fields.Required("sendFriendRequestButton", sendFriendRequestButton_);
    fields.Required("sendFriendRequestInputField", sendFriendRequestInputField_);
}

void FriendListView::OnEnable() {
    Events& events = *Events::Instance();
    Listen(events.Chat.OnConnectedToChat, [] {
        PlayFabManager::Instance()->GetFriends();
        PlayFabManager::Instance()->GetFriendRequests();
    });
    // Skipped while hidden without losing anything, because onShow rebuilds the rows from the same
    // lists.
    Listen(events.OnPlayFabFriendListUpdated, [this] {
        if (Shown()) FriendListUpdate();
    });
    Listen(events.OnReceivedFriendRequestsUpdate, [this] {
        if (Shown()) RefreshRequestRows();
    });
    Listen(events.OnUserStatusChanged, &FriendListView::OnUserStatusChanged);
    Listen(events.OnPhotonPlayerConnectionStatusChanged, &FriendListView::OnPlayerConnectionChanged);
    Listen(events.OnSwitchedMasterClient, &FriendListView::OnSwitchedMaster);
    // Outside the room nobody is left to kick, so Invited and Kickable both fall back to
    // Invitable. The loop takes references to write into the manager's list.
    Listen(events.OnRoomLeft, [] {
        for (Friend& entry : PlayFabManager::Instance()->friends) entry.invitationStatus = InvitationStatus::Invitable;
    });
    Listen(events.OnJoinRoomFailed, &FriendListView::OnJoinRoomFailed);
    Listen(openSendFriendRequestLayer_->onClick, &FriendListView::OpenPanel);
    Listen(closeSendFriendRequestLayer_->onClick, &FriendListView::ClosePanel);
    Listen(sendFriendRequestButton_->onClick, &FriendListView::Send);
    // The submitted text is ignored, since Send reads the field itself and so serves the button as
    // well.
    Listen(sendFriendRequestInputField_->onSubmit, [this](const std::string&) { Send(); });
}

void FriendListView::Update() {
    if (RawInput::Current().WasPressed(Key::O))
        LogInfo("Is Master Client: {}", Realtime().IsMaster() ? "True" : "False");
}

void FriendListView::onShow() {
    // Must be closed before the rebuild leads to SetNavigation, which takes an open panel as
    // typing and would then set no focus.
    sendFriendRequestLayer_->SetActive(false);
    Rebuild();
}

void FriendListView::onHide() {
    // The lobby gets its default selection back only if this layer is really gone and the lobby is
    // showing; otherwise a controller's selection would be pulled away from another screen.
    if (!Shown() && IsShown(Layer::Lobby)) {
        const LayerEntry* lobby = LayerManager::Instance()->GetLayerEntry(Layer::Lobby);
        if (lobby && lobby->LayerConfig) lobby->LayerConfig->SelectDefault();
    }
}

void FriendListView::Rebuild() {
    // The maps are emptied together with the nodes, so that no entry refers to a row that is being
    // destroyed.
    friendsInFriendList_.clear();
    receivedFriendRequestsInFriendList_.clear();
    spawnLocation_->DestroyChildren();
    for (Friend& entry : PlayFabManager::Instance()->friends) AddFriendRow(entry);

    std::vector<Ref<FriendInFriendList>> rows;
    rows.reserve(friendsInFriendList_.size());
    for (const auto& [id, row] : friendsInFriendList_) rows.push_back(row);
    // The map is ordered by id, so the display order has to be made here: greatest first by
    // Friend's own comparison.
    std::ranges::sort(rows, [](const auto& a, const auto& b) { return a->GetFriend() > b->GetFriend(); });
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->GetNode().SetSiblingIndex(static_cast<int>(i));

    // Comes after the sorting, because each request row is inserted at index 0 and pushes the rest
    // down. Requests A, B and sorted friends F, G end up as B, A, F, G.
    for (const services::FriendRequestUser& user : PlayFabManager::Instance()->receivedFriendRequestUsers) {
        AddRequestRow(user);
    }
    NavigateSoon();
}

void FriendListView::AddFriendRow(Friend& entry) {
    // A presence that came in ahead of the friend's record waits here. It is taken over once and
    // then erased, so that it cannot overwrite a newer status later. This happens before the name
    // check, so a friend without a row gets it too.
    std::map<std::string, Status>& pending = PlayFabManager::Instance()->cachedStatusUpdates;
    if (const auto status = pending.find(entry.Id()); status != pending.end()) {
        entry.userStatus = status->second;
        pending.erase(status);
    }
    // No row and no map entry for a friend without a name yet. RefreshFriendRows therefore finds
    // none and tries again at the next update, when the name may have come.
    if (entry.Name().empty()) return;
    const Ref<FriendInFriendList> row = Instantiate(friendRowTemplate_, *spawnLocation_);
    // A friend added by a refresh stays at the bottom until the next Rebuild sorts the rows.
    row->GetNode().SetAsLastSibling();
    row->friendlistView = this;
    row->UpdateFriend(entry);
    friendsInFriendList_[entry.Id()] = row;
}

void FriendListView::AddRequestRow(const services::FriendRequestUser& user) {
    const Ref<ReceivedFriendRequestInFriendList> row = Instantiate(requestRowTemplate_, *spawnLocation_);
    row->GetNode().SetSiblingIndex(0);
    row->Init(user);
    receivedFriendRequestsInFriendList_[user.userId] = row;
}

// Brings the rows in line with the list without a rebuild, so surviving rows keep their node and
// their place. Rows of former friends go first, then the rest are updated or added.
void FriendListView::RefreshFriendRows(bool navigate) {
    if (!Shown()) return;
    std::vector<Friend>& friends = PlayFabManager::Instance()->friends;
    std::erase_if(friendsInFriendList_, [&](const auto& entry) {
        if (std::ranges::count(friends, entry.first, &Friend::Id) > 0) return false;
        // The node has to be destroyed as well, since erasing the map entry alone would leave the
        // row on the screen.
        if (entry.second) entry.second->GetNode().Destroy();
        return true;
    });
    for (Friend& entry : friends) {
        const auto row = friendsInFriendList_.find(entry.Id());
        if (row == friendsInFriendList_.end()) {
            AddFriendRow(entry);
        } else {
            row->second->UpdateFriend(entry);
        }
    }
    if (navigate) NavigateSoon();
}

// Follows the same two steps as RefreshFriendRows. A new request appears at the top, above older
// ones.
void FriendListView::RefreshRequestRows() {
    const std::vector<services::FriendRequestUser>& received = PlayFabManager::Instance()->receivedFriendRequestUsers;
    std::erase_if(receivedFriendRequestsInFriendList_, [&](const auto& entry) {
        if (std::ranges::count(received, entry.first, &services::FriendRequestUser::userId) > 0) return false;
        if (entry.second) entry.second->GetNode().Destroy();
        return true;
    });
    for (const services::FriendRequestUser& user : received) {
        const auto row = receivedFriendRequestsInFriendList_.find(user.userId);
        if (row == receivedFriendRequestsInFriendList_.end()) {
            AddRequestRow(user);
        } else {
            // UpdateFriendRequest and not Init, so the notification state is not set anew for a
            // request already shown.
            row->second->UpdateFriendRequest(user);
        }
    }
    NavigateSoon();
}

// Stopping the pending run first makes a burst of changes end in one relinking: changes at 0 and
// 0.1 lead to a single run at 0.3.
void FriendListView::NavigateSoon() {
    navigation_.Stop();
    navigation_ = After(kNavigationDelay, [this] {
        // Tested again because the screen may have been closed during the delay.
        if (Shown()) SetNavigation();
    });
}

void FriendListView::SetNavigation(const Ref<Node>& keep) {
    std::vector<Ref<ReceivedFriendRequestInFriendList>> requests;
    std::vector<Ref<FriendInFriendList>> rows;
    for (const Ref<Node>& child : spawnLocation_->Children()) {
        // Inactive rows are left out, or a link could lead to a button that cannot be seen.
        if (!child || !child->ActiveSelf()) continue;
        if (const auto request = child->Get<ReceivedFriendRequestInFriendList>()) requests.push_back(request);
        if (const auto row = child->Get<FriendInFriendList>()) rows.push_back(row);
    }
    // A name is being typed: a list that changes behind the panel must not take the keys away from it.
    const bool typing = sendFriendRequestLayer_->ActiveSelf();
    // This early return is also what guarantees LinkSeam at least one row to work with.
    if (requests.empty() && rows.empty()) {
        if (!typing) Focus(openSendFriendRequestLayer_);
        return;
    }

    LinkRequests(requests);
    LinkFriends(rows);
    LinkSeam(requests, rows);
    // The links above are made even while typing, so they are right once the panel closes; just
    // the focus is held back.
    if (typing) return;
    if (keep) {
        EventSystem::Current().Select(keep);
    } else if (!rows.empty()) {
        // The invite button, or what stands in its place while the friend is invited or in the party.
        Focus(MainButton(*rows.front()));
    } else {
        Focus(openSendFriendRequestLayer_);
    }
}

// Accept buttons form one column and refuse buttons another. Writing the bound as i + 1 < size()
// keeps an empty list out of the loop, where size() - 1 would wrap around.
void FriendListView::LinkRequests(const std::vector<Ref<ReceivedFriendRequestInFriendList>>& requests) {
    for (size_t i = 0; i + 1 < requests.size(); ++i) {
        LinkVertically(requests[i]->AcceptButton(), requests[i + 1]->AcceptButton());
        LinkVertically(requests[i]->RefuseButton(), requests[i + 1]->RefuseButton());
    }
    if (!requests.empty()) requests.front()->RefuseButton()->up = nullptr;
}

// Three columns: inspect, main and remove. Where the lobby hides a row's party buttons, its main
// button is its remove button, and the second and third links then meet on the same one.
void FriendListView::LinkFriends(const std::vector<Ref<FriendInFriendList>>& rows) {
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        LinkVertically(rows[i]->InspectButton(), rows[i + 1]->InspectButton());
        LinkVertically(MainButton(*rows[i]), MainButton(*rows[i + 1]));
        LinkVertically(rows[i]->RemoveButton(), rows[i + 1]->RemoveButton());
    }
    // A single row keeps the links of its template.
    if (rows.size() < 2) return;
    for (const Ref<FriendInFriendList>& row : rows) {
        row->InspectButton()->right = Link(MainButton(*row));
        // Without this test a remove button that stands in as the main button would get itself as
        // its left neighbour.
        if (MainButton(*row) != row->RemoveButton()) row->RemoveButton()->left = Link(MainButton(*row));
    }
}

// The neighbouring rows across the seam between the requests and the friends, and the add button below them all.
void FriendListView::LinkSeam(const std::vector<Ref<ReceivedFriendRequestInFriendList>>& requests,
                              const std::vector<Ref<FriendInFriendList>>& rows) {
    if (!requests.empty()) {
        const auto& last = requests.back();
        // Accept leads to the first friend's main button and refuse to its remove button, which
        // keeps the player in roughly the same column. With no friends both lead to the add
        // button.
        last->AcceptButton()->down = rows.empty() ? Link(openSendFriendRequestLayer_) : Link(MainButton(*rows.front()));
        last->RefuseButton()->down =
            rows.empty() ? Link(openSendFriendRequestLayer_) : Link(rows.front()->RemoveButton());
    }
    if (!rows.empty()) {
        const auto& first = rows.front();
        // With no requests both stay empty, and the upward links of the first friend are cleared
        // through Link.
        const Ref<Button> accept = requests.empty() ? Ref<Button>() : requests.back()->AcceptButton();
        const Ref<Button> refuse = requests.empty() ? Ref<Button>() : requests.back()->RefuseButton();
        first->InspectButton()->up = Link(accept);
        MainButton(*first)->up = Link(accept);
        // Comes after the main button, so if both are the same button the link to refuse wins over
        // the one to accept.
        first->RemoveButton()->up = Link(refuse);
        const auto& last = rows.back();
        // With a single friend this is the same row as `first`; it then has its upward links from
        // above and its downward ones from here.
        for (const Ref<Button>& button : {last->InspectButton(), MainButton(*last), last->RemoveButton()}) {
            button->down = Link(openSendFriendRequestLayer_);
        }
    }
    // Taking requests.back() relies on SetNavigation having returned when both lists are empty;
    // with no friends there is at least one request.
    openSendFriendRequestLayer_->up =
        rows.empty() ? Link(requests.back()->AcceptButton()) : Link(MainButton(*rows.back()));
}

// Goes through the children and not the maps, so the names come in the order on the screen.
// Inactive rows are included.
std::vector<std::string> FriendListView::ShownNames() const {
    std::vector<std::string> names;
    for (const Ref<Node>& child : spawnLocation_->Children()) {
        if (!child) continue;
        if (const auto request = child->Get<ReceivedFriendRequestInFriendList>())
            names.push_back(request->User().userName);
        if (const auto row = child->Get<FriendInFriendList>()) names.push_back(row->GetFriend().Name());
    }
    return names;
}

void FriendListView::OnUserStatusChanged(const std::string& user, int status, bool gotMessage,
                                         const std::string& message) {
    // Record stands first in the condition so that the presence is stored even while the screen is
    // hidden; the test for Shown() stops just the redraw.
    if (!cachedPlayerStatuses().Record(user, status, gotMessage, message) || !Shown()) return;
    // Presence may come for players who have no row, such as one probed for a request, and then
    // there is nothing to redraw.
    const auto row = friendsInFriendList_.find(user);
    if (row == friendsInFriendList_.end() || !row->second) return;
    std::vector<Friend>& friends = PlayFabManager::Instance()->friends;
    row->second->UpdateFriend(*std::ranges::find(friends, user, &Friend::Id));
}

void FriendListView::OnPlayerConnectionChanged(const services::RoomPlayer& player, bool connected) {
    LogInfo("User IDD: {}", player.userId);
    // Kicking is up to the room's master, so a friend who joins becomes Kickable on the master's
    // client and Invitable on the others. A friend who leaves becomes Invitable on both. This
    // precedes the refresh so that the rows are drawn with the new status.
    FriendListActions::UpdateFriendInvitationStatus(
        player.userId, connected && Realtime().IsMaster() ? InvitationStatus::Kickable : InvitationStatus::Invitable);
    // Taken before the refresh, which switches every updated row off and on again. The selection
    // is then handed back through SetNavigation, and the refresh starts no delayed run that would
    // move the focus to the first friend.
    const Ref<Node> selected = EventSystem::Current().Selected();
    FriendListUpdateWithoutNavigationReset();
    if (Shown()) SetNavigation(selected);
}

// Recomputes who can be kicked when the master changes. On a client that loses the role, Kickable
// friends become Invitable; on the one that gains it, online friends found in the room become
// Kickable. An Invited friend keeps that status in both cases.
void FriendListView::OnSwitchedMaster() {
    const bool master = Realtime().IsMaster();
    const services::Room* room = Realtime().CurrentRoom();
    for (Friend& entry : PlayFabManager::Instance()->friends) {
        const bool online = entry.userStatus.IsOnline();
        if (entry.invitationStatus == InvitationStatus::Kickable && (!online || !master)) {
            entry.invitationStatus = InvitationStatus::Invitable;
        } else if (entry.invitationStatus == InvitationStatus::Invitable && master && online && room) {
            // Being online is not enough: the friend must be in this room and must not be the
            // local player.
            const services::RoomPlayer* member = room->FindUser(entry.Id());
            if (member && !member->isLocal) entry.invitationStatus = InvitationStatus::Kickable;
        }
    }
    FriendListUpdate();
}

void FriendListView::OnJoinRoomFailed(services::RoomError error) {
    // A closed or full room ends here, with neither this toast nor a decline message.
    if (error == services::RoomError::RoomClosed || error == services::RoomError::RoomFull) return;
    ToastNotificationsManager::Instance()->ShowWarning(ScriptLocalization::ToastNotifications::JoinRoomFailed);
    const std::optional<InviteRequest>& invite = FriendInviteHandler::Instance()->currentInviteRequest;
    // If the join came from an invitation, its sender is told by chat that this player is not
    // coming.
    if (invite) {
        PhotonChatManager::Instance()->SendPrivateMessage(
            invite->SenderId, MessageType::DeclineInvite,
            WriteJson(DeclineInviteRequest{{Realtime().LocalPlayer().userId}}));
    }
}

void FriendListView::OpenPanel() {
    sendFriendRequestLayer_->SetActive(true);
    Focus(sendFriendRequestInputField_);
}

void FriendListView::ClosePanel() {
    sendFriendRequestLayer_->SetActive(false);
    // Emptied so that the panel opens without the previous name.
    sendFriendRequestInputField_->SetText("");
    Focus(openSendFriendRequestLayer_);
}

void FriendListView::Send() {
    const std::string name = sendFriendRequestInputField_->Text();
    // Does nothing while a presence probe is running, because the earlier request has not reached
    // its ending yet.
    if (!userIdOfPotentialFriend().empty() || name.empty()) return;
    // ClosePanel runs once the request is sent. After a refusal the panel stays open with the
    // typed name, ready to be corrected.
    FriendListActions::SendFriendRequest(*this, name, {this, &FriendListView::ClosePanel});
}

std::vector<std::string>& FriendListContainer::recentlyPlayedIds() {
    // AppState is looked up by type, so this local struct gives the ids a slot that no other list
    // of strings can share.
    struct RecentlyPlayed {
        std::vector<std::string> ids;
    };
    return AppState<RecentlyPlayed>().ids;
}

void FriendListContainer::OnEnable() {
    // The new ids replace the old ones, so nothing adds up over several matches.
    Listen(Events::Instance()->OnExpectedUsersSet,
           [](const std::vector<std::string>& expectedUsers) { recentlyPlayedIds() = expectedUsers; });
}

}  // namespace fizzwick

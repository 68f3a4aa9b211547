#include "server/rooms/room_service.h"

#include <set>

#include "base/enum_names.h"
#include "base/error.h"
#include "base/json.h"

namespace fizzwick::server {

using namespace services;

namespace {

constexpr Duration kListRefreshInterval = std::chrono::milliseconds(200);
constexpr Duration kForgettingInterval = std::chrono::minutes(1);
/// Long enough for an invite that waits on screen while its player finishes a match.
constexpr Duration kInvitationLifetime = std::chrono::minutes(15);
/// How long an invitation holds a place for a player who is not online, who cannot have seen it, unless its game is
/// coming back from a dropped connection. It still lets the player in for as long as any.
constexpr Duration kPlaceHeldWhileOffline = std::chrono::seconds(20);
// The party's chat messages that reserve places, as the game names them.
constexpr std::string_view kInvitation = "InviteRequest";
constexpr std::string_view kInvitationTakenBack = "InviteCancelled";
constexpr std::string_view kInvitationTurnedDown = "DeclineInvite";
// All regions are pools of this one server, so none is nearer than another.
constexpr Region kDefaultRegion = Region::eu;

std::vector<Region> AllRegions() {
    std::vector<Region> regions;
    for (const EnumMember& member : EnumMembers<Region>()) regions.push_back(static_cast<Region>(member.value));
    std::erase(regions, Region::none);
    return regions;
}

/// The text of a member of a chat message's JSON body, or "" for a body that is no object or has no such text.
std::string TextOf(const PrivateMessage& message, std::string_view name) {
    try {
        const Json body = Json::Parse(message.body, "chat message");
        const Json* text = body.IsObject() ? body.Find(name) : nullptr;
        return text && text->IsText() ? text->AsText() : "";
    } catch (const FormatError&) {
        return "";
    }
}

bool WithinLimits(const to_server::JoinRoom& request) {
    return !request.name.empty() && request.name.size() <= kMaxRoomNameSize &&
           request.playerProperties.WithinLimits() &&
           RoomSettings{.expectedUsers = request.expectedUsers}.WithinLimits();
}

bool WithinLimits(const RoomOptions& options) {
    return options.properties.WithinLimits() && options.leader.size() <= kMaxNameSize &&
           RoomSettings{.maxPlayers = options.maxPlayers, .listedKeys = options.listedKeys}.WithinLimits() &&
           RoomSettings{.listedKeys = options.masterKeys}.WithinLimits();
}

/// Listed for anybody to enter, by no secret name, and without the properties by which the game keeps its matchmaking
/// out of a custom or a private room.
bool MadeForMatchmaking(const RoomOptions& options) {
    constexpr std::string_view kKeptFromMatchmaking[] = {"CUSTOM", "PASSCODE"};
    return options.visible && !options.secretName &&
           std::ranges::none_of(kKeptFromMatchmaking,
                                [&](std::string_view key) { return options.properties.Contains(key); });
}

}  // namespace

/// One connection, which is either in its pool's lobby or in one of its rooms.
class RoomService::Visitor final : public PeerSession {
public:
    Visitor(RoomService& service, Peer& peer, const std::string& gameVersion, Region region, std::string nickname)
        : service_(service),
          peer_(peer),
          nickname_(std::move(nickname)),
          poolEntry_(service.pools_.try_emplace({gameVersion, region}).first),
          pool_(poolEntry_->second),
          entry_(pool_.visitors.emplace(peer.UserId(), this)) {
        lobby_.emplace(peer_, pool_.rooms);
    }

    ~Visitor() override {
        LeaveRoom();
        pool_.visitors.erase(entry_);
        if (pool_.visitors.empty()) service_.pools_.erase(poolEntry_);
        service_.WentOffline(peer_.UserId());
    }

    bool Handle(ClientMessage& message) override {
        const auto dispatch = [this]<class Request>(Request& request) {
            if constexpr (requires(HostedRoom& room, Peer& peer) { room.Handle(peer, request); }) {
                // Outside a room it is a straggler, or was sent along with a join that failed.
                if (HostedRoom* room = CurrentRoom()) room->Handle(peer_, request);
                return true;
            } else if constexpr (requires(Visitor& visitor) { visitor.Answer(request); }) {
                Answer(request);
                return true;
            } else {
                return false;
            }
        };
        return std::visit(dispatch, message);
    }

    void RefreshList() {
        if (lobby_) lobby_->Refresh();
    }

    /// Looked up each time: a room can go away under a connection that was replaced in it.
    HostedRoom* CurrentRoom() const {
        const auto found = pool_.rooms.find(roomSerial_);
        return found == pool_.rooms.end() ? nullptr : &found->second;
    }

private:
    void Answer(to_server::JoinRoom& request) {
        if (!lobby_) return peer_.Drop(DisconnectReason::BadMessage);
        HostedRoom* room = pool_.Find(request.name);
        // A hidden room that does not admit the user is not there for it, so its name is no use to a stranger.
        if (room && !service_.Admits(*room, peer_.UserId())) {
            return peer_.Send(to_client::JoinRefused{RoomError::RoomNotFound, request.create.has_value()});
        }
        const PropertyValue* offered = request.playerProperties.Find(HostedRoom::kPasscodeKey);
        if (room && !room->Invites(peer_.UserId(), service_.areFriends_) && !room->TakesPasscode(offered)) {
            return peer_.Send(to_client::JoinRefused{RoomError::RoomClosed, request.create.has_value()});
        }
        request.playerProperties.Remove(HostedRoom::kPasscodeKey);
        const bool creating = !room && request.create;
        // Places are held only for those whom this player knows; made-up users or strangers get none.
        std::erase_if(request.expectedUsers, [&](const std::string& other) {
            return !service_.MayReserve(peer_.UserId(), other, request.name, room);
        });
        if (const auto error = creating ? RefuseToCreate(request) : RefuseToJoin(room, request)) {
            return peer_.Send(to_client::JoinRefused{*error, creating});
        }
        if (creating) room = &service_.Create(pool_, request.name, std::move(*request.create), peer_);
        lobby_.reset();
        roomSerial_ = room->Serial();
        service_.MeetIn(*room, peer_.UserId());
        room->Join(
            {peer_, nickname_, std::move(request.playerProperties), std::move(request.expectedUsers), ++visits_});
    }

    std::optional<RoomError> RefuseToJoin(const HostedRoom* room, const to_server::JoinRoom& request) const {
        if (!WithinLimits(request)) return RoomError::InvalidRequest;
        return room ? room->Refusal(peer_.UserId(), request.expectedUsers) : RoomError::RoomNotFound;
    }

    std::optional<RoomError> RefuseToCreate(const to_server::JoinRoom& request) const {
        if (!WithinLimits(request) || !WithinLimits(*request.create)) return RoomError::InvalidRequest;
        if (service_.MadeTooMany(peer_)) return RoomError::TooManyOwnRooms;
        if (service_.roomCount_ >= service_.limits_.rooms) return RoomError::TooManyRooms;
        std::set<std::string_view> party(request.expectedUsers.begin(), request.expectedUsers.end());
        party.insert(peer_.UserId());
        if (std::ssize(party) > CapacityOf(request.create->maxPlayers)) return RoomError::RoomFull;
        return std::nullopt;
    }

    void Answer(to_server::LeaveRoom& /*request*/) {
        if (lobby_) return;
        LeaveRoom();
        lobby_.emplace(peer_, pool_.rooms);
    }

    void Answer(to_server::LookUpRoom& request) {
        const HostedRoom* room = pool_.Find(request.name);
        const bool found = room && service_.Admits(*room, peer_.UserId());
        peer_.Send(to_client::RoomLookedUp{found ? std::optional(room->Listing()) : std::nullopt});
    }

    void Answer(to_server::FindFriends& request) {
        if (request.userIds.size() > kMaxFriendsPerSearch) return peer_.Drop(DisconnectReason::BadMessage);
        to_client::FriendsFound answer;
        for (const std::string& userId : request.userIds) answer.friends.push_back(Locate(userId));
        peer_.Send(std::move(answer));
    }

    /// A stranger learns nothing, not even whether the user is online; one whom the user's room expects, as a party's
    /// member is expected where its leader went, learns where.
    FriendLocation Locate(const std::string& userId) const {
        const auto [first, end] = pool_.visitors.equal_range(userId);
        if (first == end) return {.userId = userId};
        const HostedRoom* room = std::prev(end)->second->CurrentRoom();
        const std::string& asker = peer_.UserId();
        if (!service_.areFriends_(asker, userId) && !(room && room->Invites(asker, service_.areFriends_))) {
            return {.userId = userId};
        }
        return {.userId = userId, .online = true, .room = room ? room->Name() : ""};
    }

    void LeaveRoom() {
        HostedRoom* room = CurrentRoom();
        roomSerial_ = 0;
        if (!room) return;
        service_.MeetIn(*room, peer_.UserId(), true);
        room->Leave(peer_);
        service_.RemoveIfEmpty(pool_, *room);
    }

    RoomService& service_;
    Peer& peer_;
    std::string nickname_;
    decltype(pools_)::iterator poolEntry_;
    Pool& pool_;
    decltype(Pool::visitors)::iterator entry_;
    std::optional<LobbyFeed> lobby_;
    uint64_t roomSerial_ = 0;
    uint32_t visits_ = 0;
};

std::unique_ptr<PeerSession> RoomService::Admit(Peer& peer, const std::string& gameVersion,
                                                const to_server::ForRooms& hello) {
    const Region region = hello.region == Region::none ? kDefaultRegion : hello.region;
    peer.Send(to_client::Welcome{peer.UserId(), region, AllRegions()});
    return std::make_unique<Visitor>(*this, peer, gameVersion, region, hello.nickname);
}

void RoomService::Update(Duration now) {
    now_ = now;
    if (now >= nextForgetting_) {
        nextForgetting_ = now + kForgettingInterval;
        acquaintances_.Forget(now);
    }
    const bool listsDue = now >= nextListRefresh_;
    if (listsDue) nextListRefresh_ = now + kListRefreshInterval;
    for (auto& [key, pool] : pools_) {
        for (auto& [serial, room] : pool.rooms) room.Update(now);
        if (!listsDue) continue;
        for (const auto& [userId, visitor] : pool.visitors) visitor->RefreshList();
    }
}

void RoomService::Hear(const PrivateMessage& message) {
    const std::string& sender = message.sender;
    const std::string& recipient = message.recipient;
    if (message.type == kInvitation) {
        const std::string name = TextOf(message, "RoomName");
        ForEachRoomOf(sender, [&](HostedRoom& room) {
            if (room.Name() != name || !room.IsMaster(sender)) return;
            room.Invite(recipient, now_ + kInvitationLifetime,
                        now_ + (Online(recipient) ? kInvitationLifetime : kPlaceHeldWhileOffline));
        });
    } else if (message.type == kInvitationTakenBack) {
        // Also how the master puts a player out of the party, which then does not meet it again after the match.
        acquaintances_.Part(sender, recipient);
        const std::string name = TextOf(message, "CancelledFromRoom");
        ForEachRoomOf(sender, [&](HostedRoom& room) {
            if (room.Name() == name && room.IsMaster(sender)) room.Uninvite(recipient);
        });
    } else if (message.type == kInvitationTurnedDown) {
        ForEachRoomOf(recipient, [&](HostedRoom& room) { room.Uninvite(sender); });
    }
}

bool RoomService::Online(const std::string& userId) const {
    return std::ranges::any_of(pools_, [&](const auto& pool) { return pool.second.visitors.contains(userId); });
}

void RoomService::WentOffline(const std::string& userId) {
    if (Online(userId)) return;
    for (auto& [key, pool] : pools_) {
        for (auto& [serial, room] : pool.rooms) room.StopHolding(userId, now_ + kPlaceHeldWhileOffline);
    }
}

void RoomService::ForEachRoomOf(const std::string& userId, const std::function<void(HostedRoom&)>& visit) {
    for (auto& [key, pool] : pools_) {
        const auto [first, end] = pool.visitors.equal_range(userId);
        for (auto visitor = first; visitor != end; ++visitor) {
            if (HostedRoom* room = visitor->second->CurrentRoom()) visit(*room);
        }
    }
}

bool RoomService::Admits(const HostedRoom& room, const std::string& userId) const {
    if (room.Admits(userId, areFriends_)) return true;
    // Nobody invites anybody to the room where a party meets again after its match.
    const std::vector<std::string> players = room.Players();
    return room.Private() && !players.empty() && std::ranges::all_of(players, [&](const std::string& player) {
               return acquaintances_.HaveMet(userId, player, Company::Party, now_);
           });
}

void RoomService::MeetIn(const HostedRoom& room, const std::string& userId, bool leaving) {
    std::vector<std::string> players = room.Players();
    if (const std::optional<std::string> rematch = room.RematchRoom()) {
        players.push_back(userId);
        acquaintances_.Promise(*rematch, players, now_);
    }
    // In a room that anybody may enter one meets whoever comes along, and that makes nobody an acquaintance.
    if (!room.Private() && !room.SecretName()) return;
    const Company company = room.Private() ? Company::Party : Company::Group;
    // One whom the master has put out of the party, and who leaves for that, stays parted from it.
    if (leaving) return acquaintances_.MeetAgain(userId, players, company, now_);
    acquaintances_.Meet(userId, players, company, now_);
}

bool RoomService::MayReserve(const std::string& userId, const std::string& other, const std::string& roomName,
                             const HostedRoom* room) const {
    if (other == userId || (room && room->Expects(other))) return true;
    // Who joins a party brings nobody along: its master invites.
    if (room && room->Private()) return false;
    // A group or a party goes into a match together, and the players of a custom match meet again in the room that it
    // named.
    return areFriends_(userId, other) || acquaintances_.HaveMet(userId, other, Company::Group, now_) ||
           acquaintances_.Promised(roomName, userId, other, now_);
}

HostedRoom* RoomService::Pool::Find(const std::string& name) {
    const auto found = roomsByName.find(name);
    return found == roomsByName.end() ? nullptr : found->second;
}

// `options` is moved into the room: the check loses it in try_emplace's forwarding to the room's by-value parameter.
HostedRoom& RoomService::Create(Pool& pool, const std::string& name,
                                RoomOptions options,  // NOLINT(performance-unnecessary-value-param)
                                const Peer& maker) {
    const uint64_t serial = ++lastSerial_;
    std::shared_ptr<lockstep::RelayLog> log =
        relayLogs_ ? relayLogs_(serial, name, MadeForMatchmaking(options)) : nullptr;
    HostedRoom& room =
        pool.rooms.try_emplace(serial, name, serial, std::move(options), matchEntered_, std::move(log)).first->second;
    pool.roomsByName.emplace(name, &room);
    ++roomCount_;
    makers_.try_emplace(serial, maker.UserId(), maker.Address());
    ++madeByUser_[maker.UserId()];
    ++madeByAddress_[maker.Address()];
    return room;
}

void RoomService::RemoveIfEmpty(Pool& pool, HostedRoom& room) {
    if (!room.Empty()) return;
    pool.roomsByName.erase(room.Name());
    const auto maker = makers_.extract(room.Serial());
    pool.rooms.erase(room.Serial());
    --roomCount_;
    if (!maker) return;
    const auto& [userId, address] = maker.mapped();
    for (auto [made, key] : {std::pair(&madeByUser_, &userId), std::pair(&madeByAddress_, &address)}) {
        const auto count = made->find(*key);
        if (--count->second == 0) made->erase(count);
    }
}

bool RoomService::MadeTooMany(const Peer& peer) const {
    const auto made = [](const auto& counts, const std::string& key) {
        const auto count = counts.find(key);
        return count == counts.end() ? size_t{0} : count->second;
    };
    return made(madeByUser_, peer.UserId()) >= limits_.roomsPerUser ||
           made(madeByAddress_, peer.Address()) >= limits_.roomsPerAddress;
}

}  // namespace fizzwick::server

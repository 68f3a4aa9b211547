#include "server/rooms/room_service.h"

#include <set>

#include "base/enum_names.h"

namespace fizzwick::server {

using namespace services;

namespace {

constexpr Duration kListRefreshInterval = std::chrono::milliseconds(200);
constexpr Duration kForgettingInterval = std::chrono::minutes(1);
// All regions are pools of this one server, so none is nearer than another.
constexpr Region kDefaultRegion = Region::eu;

std::vector<Region> AllRegions() {
    std::vector<Region> regions;
    for (const EnumMember& member : EnumMembers<Region>()) regions.push_back(static_cast<Region>(member.value));
    std::erase(regions, Region::none);
    return regions;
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

private:
    /// Looked up each time: a room can go away under a connection that was replaced in it.
    HostedRoom* CurrentRoom() const {
        const auto found = pool_.rooms.find(roomSerial_);
        return found == pool_.rooms.end() ? nullptr : &found->second;
    }

    void Answer(to_server::JoinRoom& request) {
        if (!lobby_) return peer_.Drop(DisconnectReason::BadMessage);
        HostedRoom* room = pool_.Find(request.name);
        // A hidden room that does not admit the user is not there for it, so its name is no use to a stranger.
        if (room && !room->Admits(peer_.UserId(), service_.areFriends_)) {
            return peer_.Send(to_client::JoinRefused{RoomError::RoomNotFound, request.create.has_value()});
        }
        const bool creating = !room && request.create;
        // Places are held only for those whom this player knows; made-up users or strangers get none.
        std::erase_if(request.expectedUsers,
                      [&](const std::string& other) { return !service_.MayReserve(peer_.UserId(), other, room); });
        if (const auto error = creating ? RefuseToCreate(request) : RefuseToJoin(room, request)) {
            return peer_.Send(to_client::JoinRefused{*error, creating});
        }
        if (creating) room = &service_.Create(pool_, request.name, std::move(*request.create));
        lobby_.reset();
        roomSerial_ = room->Serial();
        service_.acquaintances_.Meet(peer_.UserId(), room->Players(), service_.now_);
        room->Join(
            {peer_, nickname_, std::move(request.playerProperties), std::move(request.expectedUsers), ++visits_});
    }

    std::optional<RoomError> RefuseToJoin(const HostedRoom* room, const to_server::JoinRoom& request) const {
        if (!WithinLimits(request)) return RoomError::InvalidRequest;
        return room ? room->Refusal(peer_.UserId(), request.expectedUsers) : RoomError::RoomNotFound;
    }

    std::optional<RoomError> RefuseToCreate(const to_server::JoinRoom& request) const {
        if (!WithinLimits(request) || !WithinLimits(*request.create)) return RoomError::InvalidRequest;
        if (service_.roomCount_ >= service_.maxRooms_) return RoomError::TooManyRooms;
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
        const bool found = room && room->Admits(peer_.UserId(), service_.areFriends_);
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
        service_.acquaintances_.Meet(peer_.UserId(), room->Players(), service_.now_);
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

bool RoomService::MayReserve(const std::string& userId, const std::string& other, const HostedRoom* room) const {
    return other == userId || (room && room->Expects(other)) || areFriends_(userId, other) ||
           acquaintances_.HaveMet(userId, other, now_);
}

HostedRoom* RoomService::Pool::Find(const std::string& name) {
    const auto found = roomsByName.find(name);
    return found == roomsByName.end() ? nullptr : found->second;
}

// `options` is moved into the room: the check loses it in try_emplace's forwarding to the room's by-value parameter.
HostedRoom& RoomService::Create(Pool& pool, const std::string& name,
                                RoomOptions options) {  // NOLINT(performance-unnecessary-value-param)
    const uint64_t serial = ++lastSerial_;
    std::shared_ptr<lockstep::RelayLog> log =
        relayLogs_ ? relayLogs_(serial, name, MadeForMatchmaking(options)) : nullptr;
    HostedRoom& room =
        pool.rooms.try_emplace(serial, name, serial, std::move(options), matchEntered_, std::move(log)).first->second;
    pool.roomsByName.emplace(name, &room);
    ++roomCount_;
    return room;
}

void RoomService::RemoveIfEmpty(Pool& pool, HostedRoom& room) {
    if (!room.Empty()) return;
    pool.roomsByName.erase(room.Name());
    pool.rooms.erase(room.Serial());
    --roomCount_;
}

}  // namespace fizzwick::server

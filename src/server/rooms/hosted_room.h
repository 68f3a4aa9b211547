#pragma once

// One room on the server: its members, its properties and the relay of its matches. It tells its members of every
// change, all in one order.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "lockstep/net/relay.h"
#include "server/gateway/peer.h"
#include "server/gateway/realtime_server.h"

namespace fizzwick::server {

class HostedRoom {
public:
    struct Arrival {
        Peer& peer;
        std::string nickname;
        services::Properties properties;
        std::vector<std::string> expectedUsers;
        uint32_t visit;
    };

    /// The game's key of a private room's pass code, which the room list shows only as there. A newcomer offers the
    /// code as a property of its own, which the room never keeps.
    static constexpr std::string_view kPasscodeKey = "PASSCODE";
    /// The game's key of the name of the room where a custom match's players meet again after it.
    static constexpr std::string_view kRematchRoomKey = "CUSTOMREMATCHROOM";

    HostedRoom(std::string name, uint64_t serial, services::RoomOptions options, MatchEntered matchEntered,
               std::shared_ptr<lockstep::RelayLog> relayLog = nullptr);

    const std::string& Name() const { return name_; }
    uint64_t Serial() const { return serial_; }
    bool Empty() const { return members_.empty(); }
    bool Visible() const { return settings_.visible; }

    services::RoomListing Listing() const;
    /// Rises whenever the listing may have changed.
    uint64_t Revision() const { return revision_; }

    /// Whether the room lets this user find it and come in: a visible room or one with a secret name lets anybody,
    /// a hidden one only its players, those it keeps a place for, expects or has invited, and the friends of its
    /// players.
    bool Admits(const std::string& userId, const FriendCheck& areFriends) const;
    /// Whether this user has a place here, is expected or invited, or is a friend of one of the players.
    bool Invites(const std::string& userId, const FriendCheck& areFriends) const;
    bool Expects(const std::string& userId) const;
    /// Made hidden without a secret name, as a party's room is, and hidden still: only friends and invited players
    /// come in, and places are held by the master's invitations alone.
    bool Private() const { return byInvitation_ && !settings_.visible; }
    bool SecretName() const { return secretName_; }
    /// Where the players meet again after their match, if the room names such a room.
    std::optional<std::string> RematchRoom() const { return properties_.Get<std::string>(kRematchRoomKey); }
    bool IsMaster(const std::string& userId) const;
    /// The user ids of the players, in order of arrival.
    std::vector<std::string> Players() const;

    /// The master has invited the user until then, or until the invitation is taken back or turned down; a hidden room
    /// holds its place until `holdsUntil`, or as long. A room without a free place invites nobody.
    void Invite(const std::string& userId, Duration until, Duration holdsUntil);
    void Uninvite(const std::string& userId);
    /// The user's invitation, if it has one, holds its place until then at the latest.
    void StopHolding(const std::string& userId, Duration from);
    /// Whether a newcomer whom the room does not invite may come in with what it offers as the pass code: always, in
    /// a room without one. Wrong codes count, and after a few the room takes no code at all.
    bool TakesPasscode(const services::PropertyValue* offered);

    /// Why this user cannot come in and have places held for those others, if it cannot.
    std::optional<services::RoomError> Refusal(const std::string& userId,
                                               const std::vector<std::string>& expectedUsers) const;

    /// If the user is still here on another connection, as after a drop that the server has yet to notice, that one
    /// leaves and is dropped.
    void Join(Arrival arrival);

    /// Does nothing unless the peer is a member.
    void Leave(const Peer& peer);

    // What a member asks of the room.
    void Handle(Peer& peer, services::to_server::SetRoomProperties& request);
    void Handle(Peer& peer, services::SettingsChange& change);
    void Handle(Peer& peer, services::to_server::SetPlayerProperties& request);
    void Handle(Peer& peer, services::to_server::SetMaster& request);
    void Handle(Peer& peer, services::to_server::Call& call);
    void Handle(Peer& peer, services::MatchPacket& packet);

    /// Runs the match, and lets invitations lapse.
    void Update(Duration now);

private:
    struct Member {
        Peer* peer;
        services::RoomPlayer player;
        uint32_t visit;
        std::shared_ptr<lockstep::QueuedLink> link;
        /// Whether it has been in the room's match, on this visit or an earlier one.
        bool played;
        bool linkUsed = false;
    };

    /// What is kept for a member who has left and may return.
    struct KeptPlace {
        int32_t actor;
        bool played;
    };

    bool Knows(const std::string& userId) const;
    /// Everybody who has a place: players, those it keeps one for, expects, and in a hidden room those it has invited.
    /// A visible room that anybody may enter holds no place for an invitation, which only lets its player past the
    /// pass code.
    std::set<std::string_view> Placed() const;
    Member& MemberOf(const Peer& peer);
    void Remove(const Member& member, bool keepPlace);
    void Expect(const std::vector<std::string>& userIds);
    void Welcome(const Member& member, bool created);
    void Broadcast(const services::ServerMessage& message);

    std::string name_;
    uint64_t serial_;
    uint64_t revision_ = 0;
    services::RoomSettings settings_;
    services::Properties properties_;
    std::string leader_;
    std::vector<std::string> masterKeys_;
    bool secretName_;
    bool byInvitation_;
    struct Invitation {
        Duration lapses;
        Duration holdsUntil;
    };
    /// By user id.
    std::map<std::string, Invitation> invitations_;
    Duration now_{};
    /// Since the master last set the pass code.
    int wrongPasscodes_ = 0;
    /// In order of arrival.
    std::vector<Member> members_;
    /// By user id.
    std::map<std::string, KeptPlace> keptPlaces_;
    int32_t lastActor_ = 0;
    int32_t masterActor_ = 0;
    MatchEntered matchEntered_;
    lockstep::Relay relay_;
};

}  // namespace fizzwick::server

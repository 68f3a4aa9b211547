/*
 * Runs one room: it lets members in, answers their requests, holds places and hands match packets
 * to the relay. RoomService asks Admits and Refusal before it lets a user into an existing room,
 * as Join checks neither. Requests arrive by peer, but members know one another by actor number,
 * which a user gets back on return if its place was kept. Changes go out through Broadcast, and
 * those that a room list can show also raise revision_, by which LobbyFeed notices them.
 */
#include "server/rooms/hosted_room.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

namespace fizzwick::server {

using namespace services;

namespace {

/// Four digits are soon guessed by one who may go on guessing.
constexpr int kMostWrongPasscodes = 20;

}  // namespace

// byInvitation_ is settled here from the options, so a room that starts visible and is hidden
// later never counts as Private().
HostedRoom::HostedRoom(std::string name, uint64_t serial, RoomOptions options, MatchEntered matchEntered,
                       std::shared_ptr<lockstep::RelayLog> relayLog)
    : name_(std::move(name)),
      serial_(serial),
      settings_{
          .maxPlayers = options.maxPlayers, .visible = options.visible, .listedKeys = std::move(options.listedKeys)},
      properties_(std::move(options.properties)),
      leader_(std::move(options.leader)),
      masterKeys_(std::move(options.masterKeys)),
      secretName_(options.secretName),
      byInvitation_(!options.visible && !options.secretName),
      matchEntered_(std::move(matchEntered)),
      relay_(std::move(relayLog)) {}

RoomListing HostedRoom::Listing() const {
    RoomListing listing{.name = name_,
                        .playerCount = static_cast<int32_t>(members_.size()),
                        .maxPlayers = settings_.maxPlayers,
                        .open = settings_.open,
                        .visible = settings_.visible,
                        .serial = serial_};
    // A listed key without a property is left out. The pass code's value is replaced by `true`, so
    // that the code itself never reaches the lobby.
    for (const std::string& key : settings_.listedKeys) {
        if (const PropertyValue* value = properties_.Find(key)) {
            listing.properties.Set(key, key == kPasscodeKey ? PropertyValue(true) : *value);
        }
    }
    return listing;
}

// This only decides whether the room exists for the user. A stranger gets past it in a visible
// room, yet fails Invites and so still needs the pass code.
bool HostedRoom::Admits(const std::string& userId, const FriendCheck& areFriends) const {
    return settings_.visible || secretName_ || Invites(userId, areFriends);
}

bool HostedRoom::Invites(const std::string& userId, const FriendCheck& areFriends) const {
    return Knows(userId) || Expects(userId) || invitations_.contains(userId) ||
           std::ranges::any_of(members_,
                               [&](const Member& member) { return areFriends(userId, member.player.userId); });
}

bool HostedRoom::Expects(const std::string& userId) const {
    return std::ranges::count(settings_.expectedUsers, userId) > 0;
}

bool HostedRoom::IsMaster(const std::string& userId) const {
    return std::ranges::any_of(members_, [&](const Member& member) {
        return member.player.actor == masterActor_ && member.player.userId == userId;
    });
}

// An invitation that is already there just gets the new times; a new one needs a free place, and a
// user who has a place gets none. The hold is cut to `until`, as it cannot outlast the invitation.
void HostedRoom::Invite(const std::string& userId, Duration until, Duration holdsUntil) {
    const Invitation invitation{until, std::min(until, holdsUntil)};
    if (invitations_.contains(userId)) {
        invitations_[userId] = invitation;
        return;
    }
    std::set<std::string_view> placed = Placed();
    if (placed.contains(userId) || std::ssize(placed) >= CapacityOf(settings_.maxPlayers)) return;
    invitations_.emplace(userId, invitation);
}

void HostedRoom::Uninvite(const std::string& userId) {
    invitations_.erase(userId);
}

// Can only shorten the hold: one with 15 minutes left and a `from` 20 seconds away ends in 20
// seconds, while one with 5 seconds left stays as it is. `lapses` is untouched, so the user may
// still come in later, if there is room.
void HostedRoom::StopHolding(const std::string& userId, Duration from) {
    const auto invitation = invitations_.find(userId);
    if (invitation != invitations_.end()) invitation->second.holdsUntil = std::min(invitation->second.holdsUntil, from);
}

bool HostedRoom::TakesPasscode(const PropertyValue* offered) {
    const PropertyValue* passcode = properties_.Find(kPasscodeKey);
    if (!passcode) return true;
    // Offering nothing counts as a wrong code. After 19 wrong ones the right code still works;
    // after 20 it fails too, until the master sets a different one. A right code does not lower
    // the count.
    if (wrongPasscodes_ < kMostWrongPasscodes && offered && *offered == *passcode) return true;
    wrongPasscodes_ = std::min(wrongPasscodes_ + 1, kMostWrongPasscodes);
    return false;
}

void HostedRoom::Update(Duration now) {
    // Kept because Placed() compares it with the holds of the invitations between updates.
    now_ = now;
    std::erase_if(invitations_, [now](const auto& invitation) { return invitation.second.lapses <= now; });
    relay_.Update(now);
}

std::vector<std::string> HostedRoom::Players() const {
    std::vector<std::string> userIds;
    userIds.reserve(members_.size());
    for (const Member& member : members_) userIds.push_back(member.player.userId);
    return userIds;
}

std::optional<RoomError> HostedRoom::Refusal(const std::string& userId,
                                             const std::vector<std::string>& expectedUsers) const {
    // Being expected or invited does not open a closed room; only a present member or one with a
    // kept place gets past this.
    if (!settings_.open && !Knows(userId)) return RoomError::RoomClosed;

    // The set counts each user once, however often named. With a capacity of 4 and A, B and C
    // placed, D who expects A makes 4 and fits; D who expects A and E makes 5 and is refused.
    std::set<std::string_view> placed = Placed();
    const size_t placedBefore = placed.size();
    placed.insert(userId);
    placed.insert(expectedUsers.begin(), expectedUsers.end());
    // Who has a place keeps it, even if the master has made the room smaller since.
    if (placed.size() > placedBefore && std::ssize(placed) > CapacityOf(settings_.maxPlayers))
        return RoomError::RoomFull;
    return std::nullopt;
}

void HostedRoom::Join(Arrival arrival) {
    const std::string& userId = arrival.peer.UserId();
    // The old connection has to go first, with its place kept, so that the lookup in keptPlaces_
    // below finds the actor number and `played` for the new one.
    const auto earlier = std::ranges::find_if(members_, [&](const Member& old) { return old.player.userId == userId; });
    if (earlier != members_.end()) {
        earlier->peer->Drop(DisconnectReason::Replaced);
        Remove(*earlier, true);
    }
    Expect(arrival.expectedUsers);
    invitations_.erase(userId);

    // Read before lastActor_ rises: it is 0 only until the first join, as actor numbers start at
    // 1.
    const bool created = lastActor_ == 0;
    // Taken out of the map, so that a user is never both a member and absent. One who left as
    // actor 2 is 2 again, even if lastActor_ is 5 by now; a newcomer would be 6.
    const auto kept = keptPlaces_.extract(userId);
    const KeptPlace place = kept ? kept.mapped() : KeptPlace{++lastActor_, false};
    // Empty on the first join, or when the connection just replaced was the only one.
    if (members_.empty()) masterActor_ = place.actor;

    RoomPlayer player{place.actor, userId, std::move(arrival.nickname), std::move(arrival.properties)};
    // Sent before the newcomer is in members_, so only the others get it; the newcomer learns
    // everything from Joined instead. It also has to precede the move of `player`.
    Broadcast(to_client::PlayerJoined{player});
    // The callback and Member both refer to the peer without owning it, so the peer has to leave
    // the room before it is destroyed. The visit number marks which stay a packet belongs to.
    auto link = std::make_shared<lockstep::QueuedLink>(
        [&peer = arrival.peer, visit = arrival.visit](ByteView packet, Delivery delivery) {
            peer.Send(MatchPacket{visit, ToBytes(packet)}, delivery);
        });
    Welcome(members_.emplace_back(Member{&arrival.peer, std::move(player), arrival.visit, link, place.played}),
            created);
    // Connected after Welcome, so that what the relay sends goes out after Joined, which tells the
    // game its visit number.
    relay_.Connect({userId, place.actor}, std::move(link));
    ++revision_;
}

void HostedRoom::Leave(const Peer& peer) {
    const auto member = std::ranges::find(members_, &peer, &Member::peer);
    // No place is kept in a room that is still filling up, or it could never fill.
    if (member != members_.end()) Remove(*member, member->played || !settings_.open);
}

void HostedRoom::Handle(Peer& peer, to_server::SetRoomProperties& request) {
    const int32_t writer = MemberOf(peer).player.actor;
    const auto mastersOnly = [&](const auto& change) { return std::ranges::count(masterKeys_, change.first) > 0; };
    // One bad change refuses the whole request: either the result would be too large, or somebody
    // other than the master touches a key in masterKeys_.
    if (!properties_.WithinLimitsAfter(request.changes, kMaxRoomPropertiesSize) ||
        (writer != masterActor_ && std::ranges::any_of(request.changes, mastersOnly))) {
        return peer.Send(to_client::RoomPropertiesRefused{});
    }
    // A new code from the master is a fresh start for those who have it: the guesses at the old one were spent on it.
    const PropertyValue* before = properties_.Find(kPasscodeKey);
    // A copy, because Apply may change or remove the value that `before` points to.
    const std::optional<PropertyValue> oldPasscode = before ? std::optional(*before) : std::nullopt;
    properties_.Apply(request.changes);
    const PropertyValue* after = properties_.Find(kPasscodeKey);
    if (writer == masterActor_ && after && (!oldPasscode || *after != *oldPasscode)) wrongPasscodes_ = 0;
    ++revision_;
    Broadcast(to_client::RoomPropertiesChanged{writer, std::move(request.changes)});
}

void HostedRoom::Handle(Peer& peer, SettingsChange& change) {
    const int32_t writer = MemberOf(peer).player.actor;
    // Changes are tried on a copy, so a refused request leaves settings_ as it was, and the sender
    // gets the settings that still hold.
    RoomSettings changed = settings_;
    change.ApplyTo(changed);
    // The game sets its listed keys again and again, which is no news to the others.
    if (writer != masterActor_ || !changed.WithinLimits() || changed == settings_) {
        return peer.Send(to_client::SettingsChanged{writer, settings_});
    }
    settings_ = std::move(changed);
    ++revision_;
    Broadcast(to_client::SettingsChanged{writer, settings_});
}

void HostedRoom::Handle(Peer& peer, to_server::SetPlayerProperties& request) {
    RoomPlayer& player = MemberOf(peer).player;
    // Changes that would go over the limits are dropped without an answer.
    if (!player.properties.WithinLimitsAfter(request.changes)) return;
    player.properties.Apply(request.changes);
    Broadcast(to_client::PlayerPropertiesChanged{player.actor, std::move(request.changes)});
}

void HostedRoom::Handle(Peer& peer, to_server::SetMaster& request) {
    const auto heir =
        std::ranges::find_if(members_, [&](const Member& member) { return member.player.actor == request.actor; });
    if (heir == members_.end() || request.actor == masterActor_) return;
    // The master may hand over to any member; anybody else may only name the user who is the
    // room's leader_.
    if (MemberOf(peer).player.actor != masterActor_ && heir->player.userId != leader_) return;
    masterActor_ = request.actor;
    Broadcast(to_client::MasterChanged{masterActor_});
}

void HostedRoom::Handle(Peer& peer, to_server::Call& call) {
    if (call.method.size() > kMaxNameSize || call.argument.size() > kMaxCallSize) {
        return peer.Drop(DisconnectReason::BadMessage);
    }
    const int32_t sender = MemberOf(peer).player.actor;
    // The master is resolved on arrival, so the call goes to whoever is master now. An actor
    // number that nobody here has reaches no one.
    const int32_t target = call.target.actor == CallTarget::kMaster ? masterActor_ : call.target.actor;
    const Bytes bytes =
        EncodeServerMessage(to_client::Called{sender, std::move(call.method), std::move(call.argument)});
    for (const Member& member : members_) {
        const int32_t actor = member.player.actor;
        if (target == CallTarget::kOthers ? actor != sender : actor == target) member.peer->SendEncoded(bytes);
    }
}

void HostedRoom::Handle(Peer& peer, MatchPacket& packet) {
    Member& member = MemberOf(peer);
    // A packet from an earlier stay in this room must not get into the link of the present one.
    if (packet.visit != member.visit) return;
    // The game plays one match in a room; a rematch has a room of its own.
    if (!std::exchange(member.linkUsed, true) && matchEntered_) matchEntered_(member.player.userId, serial_);
    member.played = true;
    member.link->Push(packet.packet);
}

bool HostedRoom::Knows(const std::string& userId) const {
    return keptPlaces_.contains(userId) ||
           std::ranges::any_of(members_, [&](const Member& member) { return member.player.userId == userId; });
}

// The views point into strings that the room owns, so use the result before members, settings,
// kept places or invitations change. With A and B expected, A and C present and D's place kept, it
// holds 4 users.
std::set<std::string_view> HostedRoom::Placed() const {
    std::set<std::string_view> placed(settings_.expectedUsers.begin(), settings_.expectedUsers.end());
    for (const Member& member : members_) placed.insert(member.player.userId);
    for (const auto& [absent, place] : keptPlaces_) placed.insert(absent);
    if (settings_.visible) return placed;
    for (const auto& [invited, invitation] : invitations_) {
        if (invitation.holdsUntil > now_) placed.insert(invited);
    }
    return placed;
}

// The reference points into members_, so a join or a removal makes it invalid.
HostedRoom::Member& HostedRoom::MemberOf(const Peer& peer) {
    return *std::ranges::find(members_, &peer, &Member::peer);
}

void HostedRoom::Remove(const Member& member, bool keepPlace) {
    // Copied first, because `member` lies in members_ and is gone after the erase below.
    const int32_t actor = member.player.actor;
    if (keepPlace) keptPlaces_[member.player.userId] = {actor, member.played};
    relay_.Disconnect(actor);
    std::erase_if(members_, [actor](const Member& other) { return other.player.actor == actor; });
    // Whoever has been here longest is the likeliest to have the match running, and so snapshots to give.
    if (actor == masterActor_ && !members_.empty()) masterActor_ = members_.front().player.actor;
    ++revision_;
    Broadcast(to_client::PlayerLeft{actor, masterActor_});
}

void HostedRoom::Expect(const std::vector<std::string>& userIds) {
    std::vector<std::string>& expected = settings_.expectedUsers;
    const size_t before = expected.size();
    for (const std::string& userId : userIds) {
        if (std::ranges::find(expected, userId) == expected.end()) expected.push_back(userId);
    }
    // The writer 0 is no member's number, so it stands for a change that no member asked for. Join
    // raises the revision afterwards.
    if (expected.size() != before) Broadcast(to_client::SettingsChanged{0, settings_});
}

// Needs the new member in members_ already, so that the list of players includes it.
void HostedRoom::Welcome(const Member& member, bool created) {
    Room room{.name = name_, .settings = settings_, .properties = properties_, .masterActor = masterActor_};
    for (const Member& present : members_) room.players.push_back(present.player);
    std::ranges::sort(room.players, {}, &RoomPlayer::actor);
    member.peer->Send(to_client::Joined{std::move(room), member.player.actor, created, member.visit});
}

// Encoded once, and the same bytes go to each member.
void HostedRoom::Broadcast(const ServerMessage& message) {
    const Bytes bytes = EncodeServerMessage(message);
    for (const Member& member : members_) member.peer->SendEncoded(bytes);
}

}  // namespace fizzwick::server

/*
 * Judges chat messages by the sender's role in the current room. Room events keep a record of the
 * master and of recent departures, and Allows consults it together with the live room. Since a
 * late message may arrive after its sender's role has ended, former masters and members are still
 * accepted for the length of kGrace.
 */
#include "multiplayer/social/chat/sender_check.h"

#include "framework/records/room_keys.h"
#include "services/realtime/realtime_client.h"

namespace fizzwick {
namespace {

using services::Room;
using services::RoomPlayer;

// The comparison in IsRecent is strict: a role lost at second 10 still counts at 14.9 and no
// longer at 15.
constexpr std::chrono::seconds kGrace{5};

// Only a claim that contradicts the sender is refused; a body that names nobody passes. The values
// are compared as JSON, so a number never equals the sender's id.
bool ClaimsToBeAnother(const std::string& sender, const std::string& body) {
    const Json json = TryReadJson<Json>(body).value_or(Json());
    const auto namesAnother = [&](std::string_view member) {
        const Json* claim = json.Find(member);
        return claim && *claim != Json(sender);
    };
    return namesAnother("SenderId") || namesAnother("Sender");
}

}  // namespace

SenderCheck::SenderCheck(services::RealtimeClient& client, const Clock& clock) : client_(client), clock_(clock) {
    client.OnJoinedRoom.Subscribe(this, [this] {
        const Room* room = client_.CurrentRoom();
        // Joining starts the record afresh, so roles from the previous room don't carry over.
        master_ = room && room->Master() ? room->Master()->userId : "";
        formerMasters_.clear();
        formerMembers_.clear();
    });
    client.OnMasterChanged.Subscribe(
        this, [this](const RoomPlayer& master) { Remember(formerMasters_, std::exchange(master_, master.userId)); });
    client.OnPlayerLeft.Subscribe(this, [this](const RoomPlayer& player) { Remember(formerMembers_, player.userId); });
}

bool SenderCheck::Allows(const std::string& sender, MessageType type, const std::string& body) const {
    if (ClaimsToBeAnother(sender, body)) return false;
    switch (type) {
        case MessageType::KickedFromCustomRoom: return IsMaster(sender);
        case MessageType::StartMatchmaking:
        case MessageType::LocalPlayerUpdate: return IsPartyMember(sender);
        // Invitations, friend requests and the other remaining types may come from anyone, in a
        // room or not.
        default: return true;
    }
}

bool SenderCheck::IsMaster(const std::string& userId) const {
    // The empty id is refused because master_ is empty while no master is known and would match
    // it.
    return client_.InRoom() && !userId.empty() && (userId == master_ || IsRecent(formerMasters_, userId));
}

bool SenderCheck::IsPartyMember(const std::string& userId) const {
    const Room* room = client_.CurrentRoom();
    // The grace covers the sender's leaving, not this client's: without a party room of its own,
    // nobody is a member.
    return room && room->properties.Contains(RoomKeys::USINGFRIENDFEATURE_KEY) &&
           (room->FindUser(userId) || IsRecent(formerMembers_, userId));
}

void SenderCheck::Remember(Departures& departures, const std::string& userId) const {
    // Leaving again overwrites the earlier time and restarts the grace period.
    departures[userId] = clock_.Now();
}

bool SenderCheck::IsRecent(const Departures& departures, const std::string& userId) const {
    const auto found = departures.find(userId);
    return found != departures.end() && clock_.Now() - found->second < kGrace;
}

}  // namespace fizzwick

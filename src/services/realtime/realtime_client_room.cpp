// Life in a room. Handlers are given copies of players, so that what they do to the room cannot pull one away.

#include "base/log.h"
#include "services/realtime/realtime_client.h"

namespace fizzwick::services {

bool RealtimeClient::SetRoomProperties(const PropertyChanges& changes) {
    if (!InRoom()) return false;
    // Measured against the view, which already holds this client's unanswered writes, so several
    // quick writes count together.
    if (!replica_.View().properties.WithinLimitsAfter(changes, kMaxRoomPropertiesSize)) {
        LogWarning("The room's properties would be over their limit; nothing is set");
        return false;
    }
    replica_.Write(changes);
    return channel_.Send(to_server::SetRoomProperties{changes});
}

bool RealtimeClient::ChangeRoomSettings(const SettingsChange& change) {
    if (!IsMaster()) return false;
    // The change is tried on a copy, because the limits apply to the resulting settings. The
    // replica is written only after the channel has taken the message, so a refused send leaves no
    // write there waiting for an answer.
    RoomSettings changed = replica_.View().settings;
    change.ApplyTo(changed);
    if (!changed.WithinLimits() || !channel_.Send(change)) return false;
    replica_.Write(change);
    return true;
}

bool RealtimeClient::SetMaster(const RoomPlayer& player) {
    return InRoom() && channel_.Send(to_server::SetMaster{player.actor});
}

bool RealtimeClient::SetPlayerProperties(const PropertyChanges& changes) {
    if (!local_.properties.WithinLimitsAfter(changes)) {
        LogWarning("The player's properties would be over their limit; nothing is set");
        return false;
    }
    // local_ holds the lasting copy, which outlives rooms; the entry in the replica is kept equal
    // to it. Outside a room nothing needs sending, because SendJoin attaches the whole set.
    local_.properties.Apply(changes);
    // Find cannot return null here: Enter adds the local player before the state becomes InRoom,
    // and the PlayerLeft handler ignores the local player.
    if (InRoom()) replica_.Find(local_.actor)->properties = local_.properties;
    // A join under way has left with the old values.
    if (InRoom() || state_ == RealtimeState::Joining) channel_.Send(to_server::SetPlayerProperties{changes});
    return true;
}

void RealtimeClient::ForgetPlayerProperty(std::string_view key) {
    // Only the two local copies lose the key. The others in the room keep seeing it, but the next
    // join goes out without it.
    local_.properties.Remove(key);
    if (InRoom()) replica_.Find(local_.actor)->properties = local_.properties;
}

bool RealtimeClient::Call(CallTarget target, std::string method, ByteView argument) {
    return InRoom() && method.size() <= kMaxNameSize && argument.size() <= kMaxCallSize &&
           channel_.Send(to_server::Call{target, std::move(method), ToBytes(argument)});
}

// The visit number marks match packets in both directions, so that those of one stay are not mixed
// up with those of another.
void RealtimeClient::OpenMatchLink(uint32_t visit) {
    visit_ = visit;
    const auto send = [this](ByteView packet, Delivery delivery) {
        channel_.Send(MatchPacket{visit_, ToBytes(packet)}, delivery);
    };
    // Whoever still holds the link after the visit can no longer send: the callback is bound to
    // visitLife_, which LeaveRoom and ReportRoomLeft renew. An old link therefore never sends
    // under a newer visit_.
    matchLink_ = std::make_shared<lockstep::QueuedLink>(Callback<ByteView, Delivery>(visitLife_.Watch(), send));
}

// The master is recorded twice, in the replica and in local_, and both must change together.
// Reporting is separate, so that a caller can finish its own updates first.
void RealtimeClient::AdoptMaster(int32_t actor) {
    replica_.SetMaster(actor);
    local_.isMaster = actor == local_.actor;
}

void RealtimeClient::ReportMaster() {
    // If the named master is not among the players, nothing is raised.
    if (const RoomPlayer* master = replica_.View().Master()) OnMasterChanged.Raise(RoomPlayer(*master));
}

void RealtimeClient::HandleInRoom(MatchPacket& packet) {
    // A packet from an earlier visit is dropped. The link exists whenever the client is InRoom,
    // since it is opened before that state is set.
    if (packet.visit == visit_) matchLink_->Push(packet.packet);
}

void RealtimeClient::HandleInRoom(to_client::PlayerJoined& joined) {
    // Enter has already added the local player, and Add would replace that entry.
    if (joined.player.actor == local_.actor) return;
    replica_.Add(joined.player);
    OnPlayerJoined.Raise(joined.player);
}

void RealtimeClient::HandleInRoom(to_client::PlayerLeft& left) {
    const RoomPlayer* found = replica_.Find(left.actor);
    if (!found || found->isLocal) return;
    // Copied before Remove, which would leave the pointer dangling. If actor 1 was master and
    // leaves with 2 named as successor, the copy still says master, so OnMasterChanged is raised
    // for 2 and then OnPlayerLeft for 1. A handler of the first may leave the room, hence the last
    // check.
    const RoomPlayer player = *found;
    replica_.Remove(left.actor);
    AdoptMaster(left.masterActor);
    if (player.isMaster) ReportMaster();
    if (InRoom()) OnPlayerLeft.Raise(player);
}

void RealtimeClient::HandleInRoom(to_client::MasterChanged& change) {
    AdoptMaster(change.masterActor);
    ReportMaster();
}

void RealtimeClient::HandleInRoom(to_client::RoomPropertiesChanged& change) {
    // The signal carries the server's change, also for our own writes. The view may already show a
    // later write of ours on top of it.
    replica_.Confirm(change.changes, change.writer == local_.actor);
    OnRoomPropertiesChanged.Raise(change.changes);
}

void RealtimeClient::HandleInRoom(to_client::RoomPropertiesRefused& /*refusal*/) {
    LogWarning("The server refused room properties: over their limit, or for the master alone to write");
    // An empty change marked as our own drops the oldest unanswered write and rebuilds the view
    // without it. No signal is raised for this.
    replica_.Confirm(PropertyChanges{}, true);
}

void RealtimeClient::HandleInRoom(to_client::SettingsChanged& change) {
    replica_.Confirm(std::move(change.settings), change.writer == local_.actor);
}

void RealtimeClient::HandleInRoom(to_client::PlayerPropertiesChanged& change) {
    RoomPlayer* player = replica_.Find(change.actor);
    if (!player) return;
    // Nobody else writes ours, so an echo could only bring an older value back.
    if (!player->isLocal) player->properties.Apply(change.changes);
    OnPlayerPropertiesChanged.Raise(RoomPlayer(*player), change.changes);
}

void RealtimeClient::HandleInRoom(to_client::Called& call) {
    // A call whose sender is not in the replica is dropped, as there is no player to name.
    if (const RoomPlayer* sender = replica_.Find(call.sender)) {
        OnCall.Raise(RoomPlayer(*sender), call.method, call.argument);
    }
}

}  // namespace fizzwick::services

/*
 * Tells a game in the lobby which rooms are new, changed or gone, by comparing each visible room's
 * revision with the one last sent. CollectChanges records in known_ what it puts in a list, so a
 * list with changes has to be sent or the game would miss them; that is why Refresh checks Busy
 * first.
 */
#include "server/rooms/lobby_feed.h"

#include <utility>

namespace fizzwick::server {
namespace {

constexpr int kRefreshesPerHeartbeat = 4;
// However many large rooms others make, no list stalls the lobby: what does not fit comes with the next.
constexpr size_t kListBudget = 256 * 1024;

}  // namespace

LobbyFeed::LobbyFeed(Peer& peer, const RoomsBySerial& rooms) : peer_(peer), rooms_(rooms) {
    auto list = CollectChanges();
    list.entersLobby = true;
    peer_.Send(std::move(list));
}

void LobbyFeed::Refresh() {
    if (peer_.Busy()) return;
    auto list = CollectChanges();
    // Counts only calls without news: three stay silent and the fourth sends an empty list.
    if (list.changed.empty() && list.removedSerials.empty() && ++quietRefreshes_ < kRefreshesPerHeartbeat) return;
    quietRefreshes_ = 0;
    peer_.Send(std::move(list));
}

services::to_client::RoomList LobbyFeed::CollectChanges() {
    services::to_client::RoomList list;
    for (const auto& [serial, revision] : known_) {
        const auto room = rooms_.find(serial);
        if (room == rooms_.end() || !room->second.Visible()) list.removedSerials.push_back(serial);
    }
    for (const uint64_t serial : list.removedSerials) known_.erase(serial);

    size_t size = 0;
    for (const auto& [serial, room] : rooms_) {
        // Checked before adding, so the last listing may overshoot the budget. Rooms not reached
        // keep their old entry in known_ and so still count as changed.
        if (size > kListBudget) break;
        // A new serial starts at 0 in known_, while Join has raised the room's revision to at
        // least 1, so the room is listed.
        if (!room.Visible() || std::exchange(known_[serial], room.Revision()) == room.Revision()) continue;
        const auto& listing = list.changed.emplace_back(room.Listing());
        size += listing.name.size() + listing.properties.ByteSize();
    }
    return list;
}

}  // namespace fizzwick::server

/*
 * Advances a manual clock in fixed steps, and in each step updates the relay before the peers
 * whose frames are due. Enter must come before Start, since it creates the link that Start gives
 * to the session. The seeds of the pipes and the offsets of the peers' frames come from the room's
 * own generator.
 */
#include "lockstep_rig/virtual_room.h"

#include <utility>

namespace fizzwick::lockstep {
namespace {

constexpr Duration kStep = Duration(4167);

}  // namespace

Session& VirtualPeer::Start(const GameFactory& game, StartParameters parameters) {
    parameters.mode = SessionMode::Multiplayer;
    parameters.clientId = identity.userId;
    parameters.link = link;
    session = std::make_unique<Session>(game, std::move(parameters), events);
    session->OnDesync.Subscribe(&life, [this](const Desync& report) { desync = report; });
    return *session;
}

VirtualPeer& VirtualRoom::Enter(std::string userId, LinkQuality quality) {
    VirtualPeer& peer = peers_.emplace_back();
    peer.identity = {std::move(userId), static_cast<int>(peers_.size())};
    peer.up = std::make_shared<BadPipe>(clock_, quality, rng_.Next(0, INT32_MAX));
    peer.down = std::make_shared<BadPipe>(clock_, quality, rng_.Next(0, INT32_MAX));
    peer.link = std::make_shared<PipeLink>(peer.up, peer.down);
    peer.lastFrame = Now();
    peer.nextFrame = Now() + Duration(rng_.Next(0, static_cast<int>(peer.frameTime.count())));
    // The relay's end has the pipes swapped: it sends into down and receives from up.
    relay_.Connect(peer.identity, std::make_shared<PipeLink>(peer.down, peer.up));
    return peer;
}

void VirtualRoom::Drop(VirtualPeer& peer, bool noticed) {
    peer.up->Cut();
    peer.down->Cut();
    if (peer.session) peer.session->Shutdown();
    if (noticed) relay_.Disconnect(peer.identity.actorNumber);
}

void VirtualRoom::Step() {
    clock_.Advance(kStep);
    relay_.Update(Now());
    for (VirtualPeer& peer : peers_) {
        if (!peer.frozen && Now() >= peer.nextFrame) UpdatePeer(peer);
    }
}

void VirtualRoom::UpdatePeer(VirtualPeer& peer) {
    const Duration elapsed = Now() - std::exchange(peer.lastFrame, Now());
    // Counting from the due time keeps the average rate: a frame due at 16667 that runs at 16668
    // is followed by one due at 33334. After a freeze Now() wins, so missed frames are not made up
    // one by one; the session gets the whole gap as one elapsed time.
    peer.nextFrame = std::max(peer.nextFrame + peer.frameTime, Now());
    if (peer.session) peer.session->Update(std::chrono::round<Duration>(elapsed * peer.clockRate));
}

void VirtualRoom::Run(Duration duration) {
    for (const Duration end = Now() + duration; Now() < end;) Step();
}

}  // namespace fizzwick::lockstep

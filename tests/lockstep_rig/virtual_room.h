#pragma once

// A relay and its peers in one process, on virtual time.

#include <list>

#include "lockstep/net/relay.h"
#include "lockstep/net/relay_log.h"
#include "lockstep/session/session.h"
#include "lockstep_rig/bad_link.h"

namespace fizzwick::lockstep {

/// One device on one connection.
struct VirtualPeer {
    PeerIdentity identity;
    std::shared_ptr<BadPipe> up;
    std::shared_ptr<BadPipe> down;
    std::shared_ptr<Link> link;

    EventHandlers events;
    std::unique_ptr<Session> session;
    std::optional<Desync> desync;
    Lifetime life;

    Duration frameTime = Duration(16667);
    /// 1.01 for a clock that gains one part in a hundred.
    double clockRate = 1;
    /// Its session gets no updates, as when its process hangs.
    bool frozen = false;
    Duration lastFrame{};
    Duration nextFrame{};

    /// Replaces its session with a new online one.
    Session& Start(const GameFactory& game, StartParameters parameters);

    bool Running() const { return session && session->GetState() == Session::State::Running; }
};

class VirtualRoom {
public:
    explicit VirtualRoom(int seed = 1, std::shared_ptr<RelayLog> log = nullptr) : rng_(seed), relay_(std::move(log)) {}

    /// Connects a device under a new actor number. It lives as long as the room.
    VirtualPeer& Enter(std::string userId, LinkQuality quality = {});

    /// Cuts its connection. The relay hears of it only if `noticed`.
    void Drop(VirtualPeer& peer, bool noticed = true);

    /// Lets the relay and every peer whose frame is due have a turn, for a few milliseconds.
    void Step();
    void Run(Duration duration);

    Duration Now() const { return clock_.Elapsed(); }
    std::list<VirtualPeer>& Peers() { return peers_; }

private:
    void UpdatePeer(VirtualPeer& peer);

    ManualClock clock_;
    RNGSession rng_;
    Relay relay_;
    std::list<VirtualPeer> peers_;
};

}  // namespace fizzwick::lockstep

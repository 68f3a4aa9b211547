#pragma once

#include "lockstep_rig/virtual_room.h"
#include "simulation/setup/match_balance.h"
#include "soak/random_player.h"

namespace fizzwick::soak {

struct Options {
    int peers = 4;
    int roundTripMs = 100;
    int lossPercent = 5;
    bool royale = false;
    bool rejoin = false;
    /// Of the verified frame, after its periodic checksum is taken. It must be within the match.
    std::optional<int> corruptTick;
    /// The damage takes a win from every player, so that the match ends later on that peer.
    bool corruptEnd = false;
};

/// What all matches share.
struct Content {
    Simulation::SharedAssets assets = Simulation::LoadSimulationAssets();
    Simulation::MatchBalance balance = Simulation::MatchBalance::Load();
    lockstep::GameFactory game = Simulation::CreateGameFactory(assets);
};

struct Totals {
    int matches = 0;
    int64_t ticks = 0;
    int desyncs = 0;
    /// Matches that went wrong in another way.
    int failures = 0;
    int rejoins = 0;
    int rounds = 0;
    int abilities = 0;
    int swaps = 0;
    size_t upBytes = 0;
    size_t downBytes = 0;
    /// Summed over the peers.
    Duration connectedTime{};
};

/// One whole match of the real game through the real relay. It adds to the totals, and prints what goes wrong.
class SoakMatch : public Owner {
public:
    SoakMatch(const Content& content, const Options& options, int seed, Totals& totals);

    void Play();

private:
    using Peer = lockstep::VirtualPeer;

    /// A player between dropping and being back in the match.
    struct Absence {
        std::string userId;
        Duration until{};
        std::optional<lockstep::Snapshot> snapshot;
    };

    lockstep::StartParameters DrawMatch();
    Duration DrawTime(int minMs, int maxMs);
    Peer& Enter(const std::string& userId, std::optional<lockstep::Snapshot> snapshot);
    void CountEventsOf(Peer& peer);
    std::vector<Peer*> RunningPeers();

    void PlayToTheEnd();
    void DropAndRejoin();
    void CorruptAtItsTick(const lockstep::FrameBase& frame);
    bool AnyDesync();
    bool AllPastTheEnd();

    bool ReportDesync();
    bool ReportResultsHeardUnaware() const;
    bool ReplayAgrees(const Peer& peer);
    void Report(std::string_view problem) const;

    const Content& content_;
    const Options& options_;
    int seed_;
    Totals& totals_;
    lockstep::RNGSession rng_;
    lockstep::VirtualRoom room_;
    std::string arena_;
    lockstep::StartParameters match_;
    std::list<RandomPlayer> players_;

    Duration nextDrop_{};
    std::optional<Absence> absence_;
    bool corrupted_ = false;
    /// The tick of the event counted last, so that the same from another peer is not.
    int countedTick_ = 0;
    const Peer* counter_ = nullptr;
    std::optional<int> endTick_;
    /// The peers that heard the match's result while they knew of no desync.
    std::vector<std::string> heardUnaware_;
};

}  // namespace fizzwick::soak

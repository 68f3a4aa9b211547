#pragma once

#include <map>
#include <memory>

#include "lockstep/net/messages.h"
#include "lockstep/net/relay_log.h"
#include "lockstep/net/relay_seat.h"

namespace fizzwick::lockstep {

/// One match on the relay. Its clock starts with the first join and waits for nobody.
class RelayMatch {
public:
    /// With the configurations and the first frame of the client that begins it. The log, if any, hears of it under
    /// `number` when it begins with its first frame.
    explicit RelayMatch(const JoinMessage& first, int number = 0, RelayLog* log = nullptr);

    /// Whether the log has heard of it.
    bool Logged() const { return log_ != nullptr; }

    bool Empty() const { return peers_.empty(); }
    bool HasSeatFor(const PeerIdentity& identity) const;

    /// Throws an Error with the reason for turning the client down.
    void Join(const PeerIdentity& identity, std::shared_ptr<Link> link, uint8_t session, const JoinMessage& join);
    void Leave(int actorNumber);

    /// Any message but a join. Throws FormatError for one that breaks the rules, and then has changed nothing.
    void Handle(int actorNumber, ClientMessage message);

    void AdvanceClock(Duration elapsed) { clock_ += elapsed; }
    void ConfirmAndSend();

private:
    struct Peer {
        PeerIdentity identity;
        std::shared_ptr<Link> link;
        uint8_t session = 0;
        std::vector<PlayerRef> players;
        bool spectator = false;

        int acknowledgedTick = 0;
        int sentTick = 0;
        /// Places in the history's payloads.
        size_t firstPayload = 0;
        size_t nextPayload = 0;

        int newestInputTick = 0;
        /// When its newest input arrived, and its newest message of any kind.
        std::optional<Duration> inputTime;
        Duration heardTime{};
        /// Its newest stamp, and when that arrived.
        std::optional<uint16_t> stamp;
        Duration stampTime{};
        bool toldOfDesync = false;
        /// The tick of its first frame. Only those that were in the match before it are asked for a final frame.
        int firstTick = 0;
        std::optional<TickChecksum> finalChecksum;
        /// The final tick of another peer that it was asked about, and whether it said its match was not settled there.
        std::optional<int> askedFinalTick;
        bool deniedFinal = false;
        bool toldOfAgreement = false;

        bool Owns(int player) const;
        void SendReliably(const RelayMessage& message) const;
    };

    struct FirstChecksum {
        uint64_t value;
        int actorNumber;
    };

    std::vector<PlayerRef> ChooseSeats(const PeerIdentity& identity, const JoinMessage& join) const;
    void ReplaceEarlierPeer(const PeerIdentity& identity);
    InputBatch BaselineAt(int tick) const;

    void HandleInputs(Peer& peer, const InputMessage& message);
    void HandlePayload(const Peer& peer, Payload payload);
    void HandleChecksum(Peer& peer, TickChecksum checksum);
    void HandleFinalChecksum(Peer& peer, TickChecksum checksum);
    void HandleNotFinal(Peer& peer, int tick);
    void CompareChecksum(Peer& peer, TickChecksum checksum);
    static void TellOfDesync(Peer& peer, int tick);
    static void EndDifferently(Peer& ended, Peer& goesOn);
    void AnswerFinalChecksums();

    int ConfirmedTick() const { return recorder_.LastTick(); }
    bool IsRecent(Duration time) const;
    bool MayConfirm(int tick) const;
    void Confirm(int tick);
    void SendTicks(Peer& peer);

    void LogBeginning();
    void LogSeats(const Peer& peer) const;

    RelayLog* log_;
    int number_;
    bool fromFirstFrame_;

    SessionConfig config_;
    Bytes runtimeConfig_;
    int startTick_;
    Duration clock_{};

    std::map<int, Peer> peers_;
    std::vector<RelaySeat> seats_;
    PayloadQueue payloads_;
    TickInputs inputs_;
    InputRecorder recorder_;
    std::map<int, FirstChecksum> checksums_;
};

}  // namespace fizzwick::lockstep

#pragma once

// What clients and the relay say to one another. A message is one byte for its kind and its session's number, then its
// fields. Inputs travel unreliably, each message repeating all that is not yet acknowledged; the rest is reliable.

#include <string>
#include <variant>

#include "lockstep/net/link.h"
#include "lockstep/session/replay.h"

namespace fizzwick::lockstep {

constexpr uint8_t kProtocolVersion = 1;
constexpr size_t kMaxRuntimeConfigSize = 65536;
constexpr int kMaxPlayersOfPeer = 4;

struct JoinMessage {
    uint8_t version = kProtocolVersion;
    /// The configurations count only if this client is the first.
    SessionConfig config;
    Bytes runtimeConfig;
    int32_t playerCount = 1;
    bool spectator = false;
    /// 0 without a snapshot.
    int32_t snapshotTick = 0;

    /// A saved game is renumbered to the first frame, so it too begins a match rather than joins one that runs.
    bool FromStart() const { return snapshotTick <= config.RollbackWindow; }

    void Describe(auto& field) {
        field("version", version);
        field("config", config);
        field("runtimeConfig", runtimeConfig);
        field("playerCount", playerCount);
        field("spectator", spectator);
        field("snapshotTick", snapshotTick);
    }
};

struct LeaveMessage {
    void Describe(auto&) {}
};

struct InputMessage {
    /// The client's clock in milliseconds, to be echoed.
    uint16_t stamp = 0;
    /// Begins after the newest confirmed tick that the client has, which it thereby acknowledges. Its first tick lists
    /// every one of the client's players.
    InputBatch inputs;

    void Describe(auto& field) {
        field("stamp", stamp);
        field("inputs", inputs);
    }
};

/// The checksum of the frame in which the match's result is settled, of whatever tick. The relay answers it once every
/// other peer that is still in the match has sent its own: with an AgreementMessage, or a DesyncMessage.
struct FinalChecksumMessage {
    TickChecksum checksum;

    void Describe(auto& field) { field("checksum", checksum); }
};

/// The answer to a FinalQuestionMessage from a peer whose match was not settled at that tick. A peer whose match was
/// settled there sends its FinalChecksumMessage instead.
struct NotFinalMessage {
    int32_t tick = 0;

    void Describe(auto& field) { field("tick", tick); }
};

using ClientMessage =
    std::variant<JoinMessage, LeaveMessage, InputMessage, Payload, TickChecksum, FinalChecksumMessage, NotFinalMessage>;

struct AcceptMessage {
    SessionConfig config;
    Bytes runtimeConfig;
    std::vector<PlayerRef> players;
    /// The tick at which the match's clock read zero.
    int32_t clockTick = 0;
    /// Ends with the client's first frame, and gives the inputs then in force.
    InputBatch baseline;

    void Describe(auto& field) {
        field("config", config);
        field("runtimeConfig", runtimeConfig);
        field("players", players);
        field("clockTick", clockTick);
        field("baseline", baseline);
    }
};

/// Turns a join down, or ends a session.
struct RefusalMessage {
    std::string reason;

    void Describe(auto& field) { field("reason", reason); }
};

struct TicksMessage {
    /// The client's newest stamp, and the match's clock in milliseconds when that arrived.
    uint16_t stamp = 0;
    uint32_t arrival = 0;
    /// How many payloads the client must have to simulate all of these ticks.
    uint32_t payloadCount = 0;
    InputBatch inputs;

    void Describe(auto& field) {
        field("stamp", stamp);
        field("arrival", arrival);
        field("payloadCount", payloadCount);
        field("inputs", inputs);
    }
};

struct DesyncMessage {
    int32_t tick = 0;

    void Describe(auto& field) { field("tick", tick); }
};

/// Every other peer still in the match has the same final frame.
struct AgreementMessage {
    int32_t tick = 0;

    void Describe(auto& field) { field("tick", tick); }
};

/// Another peer's match was settled at this tick. Once the peer has verified it, it answers with its own final
/// checksum, or with a NotFinalMessage.
struct FinalQuestionMessage {
    int32_t tick = 0;

    void Describe(auto& field) { field("tick", tick); }
};

using RelayMessage = std::variant<AcceptMessage, RefusalMessage, TicksMessage, TimedPayload, DesyncMessage,
                                  AgreementMessage, FinalQuestionMessage>;

constexpr uint8_t kSessionNumberMask = 0x1f;

template <class Message>
struct Envelope {
    uint8_t session = 0;
    Message message;
};

Bytes EncodeMessage(uint8_t session, const ClientMessage& message);
Bytes EncodeMessage(uint8_t session, const RelayMessage& message);

/// Both throw FormatError. Whether the values make sense is for the receiver to judge.
Envelope<ClientMessage> DecodeClientMessage(ByteView bytes);
Envelope<RelayMessage> DecodeRelayMessage(ByteView bytes);

/// Unreliably if it fits in a packet. Tells which way it went.
Delivery SendQuickly(Link& link, ByteView message);

}  // namespace fizzwick::lockstep

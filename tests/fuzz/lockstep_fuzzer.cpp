// Feeds bytes to every decoder of the lockstep layer, and to a running relay and client as messages.

#include "base/log.h"
#include "lockstep/net/messages.h"
#include "lockstep_rig/tiny_game.h"
#include "lockstep_rig/virtual_room.h"

namespace fizzwick::lockstep {
namespace {

using namespace std::chrono_literals;

void Require(bool holds) {
    if (!holds) std::abort();
}

void Play(Replay replay) {
    EventHandlers events;
    Session session(TinyGame(), StartParameters::ForReplay(std::move(replay)), events);
    session.Update(0s);
    session.Update(1s);
}

/// A file's own check would stop every mutation, so the history is decoded here and a file made around it.
void FuzzHistory(ByteView bytes) {
    Replay replay{.config = {.PlayerCount = 4}, .history = Decode<InputHistory>(bytes, "history")};
    // The history says after which tick it starts, so the snapshot must be for that same tick; it
    // holds four players to match PlayerCount.
    replay.snapshot =
        Snapshot{replay.history.inputs.afterTick, Encode(TinyState{.Players = std::vector<TinyPlayer>(4)})};
    // A history that is accepted must survive encoding and decoding unchanged.
    Require(Decode<InputHistory>(Encode(replay.history), "history") == replay.history);
    Play(Replay::FromBson(replay.ToBson()));
}

void FuzzChunks(ByteView bytes) {
    std::vector<SnapshotChunk> chunks;
    for (const ByteView block : UnpackBlocks(bytes)) chunks.push_back(SnapshotChunk::FromByteArray(block));
    Play({.snapshot = DecodeSnapshot(chunks)});
}

/// Hands over each message of a list with one-byte lengths, a frame apart.
void ForEachMessage(ByteView bytes, VirtualRoom& room, BadPipe& pipe) {
    ByteReader reader(bytes);
    for (int count = 0; count < 20 && !reader.AtEnd(); ++count) {
        const size_t size = reader.Read<uint8_t>();
        // A length may claim more than is left: for the bytes 3, 7, 8 the message is just 7, 8.
        pipe.Put(reader.ReadRaw(std::min(size, reader.Remaining())), Delivery::Reliable);
        room.Run(16ms);
    }
    room.Run(100ms);
}

VirtualPeer& JoinHonestly(VirtualRoom& room) {
    VirtualPeer& peer = room.Enter("honest");
    peer.Start(TinyGame(), TinyMatch(4));
    room.Run(50ms);
    return peer;
}

void FuzzRelay(ByteView bytes) {
    VirtualRoom room;
    const VirtualPeer& honest = JoinHonestly(room);
    VirtualPeer& hostile = room.Enter("hostile");
    // A proper join comes first, so that the fuzzed messages meet a relay that has already heard
    // from their sender.
    hostile.link->Send(EncodeMessage(0, JoinMessage()), Delivery::Reliable);
    ForEachMessage(bytes, room, *hostile.up);

    Require(honest.Running());
    const auto& frame = honest.session->VerifiedFrame<TinyFrame>();
    // The honest client may trail the room by at most four ticks: at tick 60 it must have verified
    // more than 55.
    Require(frame.state.VerifiedTicks > frame.SessionConfig().TicksIn(room.Now()) - 5);
    // Nothing here moves the honest player or gives it a record, so either would mean that another
    // peer had acted for it.
    Require(frame.state.Players[0].Position == 0 && frame.state.Players[0].Record.empty());
}

void FuzzClient(ByteView bytes) {
    VirtualRoom room;
    ForEachMessage(bytes, room, *JoinHonestly(room).down);
}

void FuzzJoiningClient(ByteView bytes) {
    VirtualRoom room;
    VirtualPeer& peer = room.Enter("honest");
    // The cut must come before Start, so that the join request never reaches the relay and the
    // client is still waiting when the fuzzed replies come.
    peer.up->Cut();
    peer.Start(TinyGame(), TinyMatch(4));
    ForEachMessage(bytes, room, *peer.down);
}

// The first byte of an input, modulo the ten entries, picks the target: 12 gives FuzzRelay. Adding
// or reordering entries changes what a saved input runs.
constexpr void (*kTargets[])(ByteView) = {
    FuzzHistory,
    FuzzChunks,
    FuzzRelay,
    FuzzClient,
    FuzzJoiningClient,
    [](ByteView bytes) { DecodeClientMessage(bytes); },
    [](ByteView bytes) { DecodeRelayMessage(bytes); },
    [](ByteView bytes) { Play(Replay::FromBson(bytes)); },
    [](ByteView bytes) { Play(Replay::FromJson(AsText(bytes))); },
    [](ByteView bytes) { ChecksumsFromJson(AsText(bytes)); },
};

}  // namespace
}  // namespace fizzwick::lockstep

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using fizzwick::lockstep::kTargets;
    // The first byte is read below, so an input needs at least one; the bytes after it may be
    // none.
    if (size == 0) return 0;
    fizzwick::SetConsoleLogLevel(fizzwick::LogLevel::Off);
    try {
        kTargets[data[0] % std::size(kTargets)]({data + 1, size - 1});
    } catch (const fizzwick::FormatError&) {
        // The one failure that is allowed.
    }
    return 0;
}

#pragma once

// The outer forms of a serialized frame: its blocks, and the chunks in which it travels to a returning player.

#include <initializer_list>

#include "base/bytes.h"

namespace fizzwick::lockstep {

/// Each block as its length (32 bits, little-endian) and its bytes.
Bytes PackBlocks(std::initializer_list<ByteView> blocks);

/// Views into `packed`. Throws FormatError.
std::vector<ByteView> UnpackBlocks(ByteView packed);

/// A verified frame in bytes. The tick is no part of them.
struct Snapshot {
    static constexpr size_t kMaxSize = size_t{16} << 20;

    int tick = 0;
    Bytes data;

    bool operator==(const Snapshot&) const = default;
};

struct SnapshotChunk {
    static constexpr size_t kMaxDataSize = 49152;
    static constexpr size_t kMaxWireSize = 50000;

    int32_t Tick = 0;
    int32_t TotalSize = 0;
    bool Last = false;
    Bytes Data;

    Bytes ToByteArray() const;
    /// Throws FormatError.
    static SnapshotChunk FromByteArray(ByteView bytes);

    void Describe(auto& field) {
        field("Tick", Tick);
        field("TotalSize", TotalSize);
        field("Last", Last);
        field("Data", Data);
    }
};

/// At least one chunk, also for no data.
std::vector<SnapshotChunk> EncodeSnapshot(const Snapshot& snapshot);

/// Throws FormatError unless these are all the chunks of one snapshot.
Snapshot DecodeSnapshot(std::span<const SnapshotChunk> chunks);

}  // namespace fizzwick::lockstep

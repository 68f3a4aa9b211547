/*
 * Packs blocks into one buffer with length prefixes and splits it again, and cuts a snapshot into
 * chunks and joins them. Each chunk travels on its own through ToByteArray and FromByteArray. A
 * chunk carries no position, so DecodeSnapshot needs them in the order in which EncodeSnapshot
 * made them.
 */
#include "lockstep/snapshot.h"

#include <algorithm>

#include "base/error.h"
#include "lockstep/fields.h"

namespace fizzwick::lockstep {

Bytes PackBlocks(std::initializer_list<ByteView> blocks) {
    ByteWriter writer;
    for (const ByteView block : blocks) {
        writer.Write<uint32_t>(static_cast<uint32_t>(block.size()));
        writer.WriteRaw(block);
    }
    return writer.Take();
}

std::vector<ByteView> UnpackBlocks(ByteView packed) {
    ByteReader reader(packed, "snapshot");
    std::vector<ByteView> blocks;
    while (!reader.AtEnd()) blocks.push_back(reader.ReadRaw(reader.Read<uint32_t>()));
    return blocks;
}

Bytes SnapshotChunk::ToByteArray() const {
    return Encode(*this, kMaxWireSize);
}

SnapshotChunk SnapshotChunk::FromByteArray(ByteView bytes) {
    auto chunk = Decode<SnapshotChunk>(bytes, "snapshot chunk");
    // The cast turns a negative TotalSize into a huge number, so this comparison rejects that as
    // well.
    if (chunk.Data.size() > kMaxDataSize || static_cast<size_t>(chunk.TotalSize) > Snapshot::kMaxSize) {
        throw FormatError("snapshot chunk: {} of {} bytes is too large", chunk.Data.size(), chunk.TotalSize);
    }
    return chunk;
}

std::vector<SnapshotChunk> EncodeSnapshot(const Snapshot& snapshot) {
    std::vector<SnapshotChunk> chunks;
    ByteView rest = snapshot.data;
    // The body runs before the test, so empty data still yields one chunk with Last set. 100000
    // bytes give pieces of 49152, 49152 and 1696.
    do {
        const ByteView piece = rest.first(std::min(rest.size(), SnapshotChunk::kMaxDataSize));
        rest = rest.subspan(piece.size());
        chunks.push_back({snapshot.tick, static_cast<int32_t>(snapshot.data.size()), rest.empty(), ToBytes(piece)});
    } while (!rest.empty());
    return chunks;
}

Snapshot DecodeSnapshot(std::span<const SnapshotChunk> chunks) {
    if (chunks.empty() || !chunks.back().Last) throw FormatError("snapshot: the last chunk is missing");
    const SnapshotChunk& last = chunks.back();
    Snapshot snapshot{last.Tick};
    for (const SnapshotChunk& chunk : chunks) {
        if (chunk.Tick != last.Tick || chunk.TotalSize != last.TotalSize) {
            throw FormatError("snapshot: chunks of tick {} and of tick {} are mixed", chunk.Tick, last.Tick);
        }
        snapshot.data.insert(snapshot.data.end(), chunk.Data.begin(), chunk.Data.end());
    }
    // A chunk lost from the middle shows only here: without one full piece, 100000 bytes come to
    // 50848.
    if (snapshot.data.size() != static_cast<size_t>(last.TotalSize)) {
        throw FormatError("snapshot: {} of {} bytes arrived", snapshot.data.size(), last.TotalSize);
    }
    return snapshot;
}

}  // namespace fizzwick::lockstep

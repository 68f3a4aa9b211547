/*
 * Turns a frame into bytes and back, and derives its checksum and text dump. Serialize packs four
 * blocks in a fixed order: players, globals, entities, grid. Deserialize reads them by position
 * into a separate state and moves it in only after everything has decoded and CheckFrameState has
 * run, so a throw on the way leaves the frame as it was.
 */
#include <ranges>

#include "lockstep/crc64.h"
#include "lockstep/field_dump.h"
#include "lockstep/snapshot.h"
#include "simulation/frame.h"

namespace fizzwick::Simulation {
namespace {

using lockstep::DumpFields;
using lockstep::Encode;

struct PlayerEntry {
    int32_t Index = 0;
    RuntimePlayerData Record;

    void Describe(auto& field) {
        field("Index", Index);
        field("Record", Record);
    }
};

Bytes EncodePlayers(const PlayerDataMap& players) {
    std::vector<PlayerEntry> entries;
    for (const auto& [index, record] : players) entries.push_back({index, record});
    return Encode(entries);
}

template <class T>
void DecodeBlock(T& value, ByteView block, std::string_view what) {
    BitReader stream(block, what);
    lockstep::FieldReader(stream).Read(value);
    // Up to 7 bits may be left over, since fields need not end on a byte: 13 bits take two bytes
    // and leave 3. A whole unread byte means that the block doesn't match T.
    if (stream.BitsRemaining() >= 8) stream.Fail("the block is too long");
}

std::shared_ptr<const PlayerDataMap> DecodePlayers(ByteView block) {
    std::vector<PlayerEntry> entries;
    DecodeBlock(entries, block, "snapshot players");
    auto players = std::make_shared<PlayerDataMap>();
    for (PlayerEntry& entry : entries) {
        const bool added = players->emplace(entry.Index, std::move(entry.Record)).second;
        // emplace keeps the first record and reports the second only through its result, so a
        // duplicate would pass unnoticed without this check.
        if (!added) throw FormatError("snapshot: player {} has two records", entry.Index);
    }
    return players;
}

std::vector<ByteView> UnpackFrame(ByteView snapshot) {
    std::vector<ByteView> blocks = lockstep::UnpackBlocks(snapshot);
    if (blocks.size() != 3 && blocks.size() != 4) throw FormatError("snapshot: it has {} blocks", blocks.size());
    return blocks;
}

}  // namespace

Bytes Frame::Serialize() const {
    return lockstep::PackBlocks(
        {EncodePlayers(*state_.players), Encode(state_.globals), Encode(state_.entities), Encode(state_.grid)});
}

void Frame::Deserialize(ByteView snapshot) {
    const std::vector<ByteView> blocks = UnpackFrame(snapshot);

    const auto loaded = std::make_unique<FrameState>();
    loaded->players = DecodePlayers(blocks[0]);
    DecodeBlock(loaded->globals, blocks[1], "snapshot globals");
    DecodeBlock(loaded->entities, blocks[2], "snapshot entities");
    if (blocks.size() == 4) {
        DecodeBlock(loaded->grid, blocks[3], "snapshot grid");
    } else {
        // A snapshot of three blocks carries no grid, so the frame keeps its present cells.
        loaded->grid = state_.grid;
    }
    CheckFrameState(*loaded, *this);
    state_ = std::move(*loaded);
}

Frame::SnapshotShape Frame::ShapeOf(ByteView snapshot) {
    const std::vector<ByteView> blocks = UnpackFrame(snapshot);
    const auto loaded = std::make_unique<FrameState>();
    // The player and grid blocks are not decoded, so damage inside them doesn't show here.
    DecodeBlock(loaded->globals, blocks[1], "snapshot globals");
    DecodeBlock(loaded->entities, blocks[2], "snapshot entities");
    return {loaded->globals.Map, static_cast<int>(std::ranges::distance(loaded->entities.Bombers.All(false)))};
}

/// Of the encoded form, never of memory, whose padding a peer that loaded a snapshot would not share.
uint64_t Frame::CalculateChecksum() const {
    using lockstep::Crc64;
    // The two forms give different numbers, so peers can compare checksums only under the same
    // setting.
    if (SessionConfig().ChecksumCrossPlatformDeterminism) return Crc64(Serialize());
    // Players and grid don't count in this form. The factor makes the order of the two parts
    // matter.
    return Crc64(Encode(state_.globals)) * 31 + 16337 + Crc64(Encode(state_.entities));
}

std::string Frame::DumpFrame() const {
    std::string text = "RuntimeConfig\n" + RuntimeConfig().Dump();
    // Only the index of each player is dumped, not the record.
    for (const int index : *state_.players | std::views::keys) text += fmt::format("RuntimePlayer {}\n", index);
    return text + DumpFields("Globals", state_.globals) + DumpFields("Entities", state_.entities) +
           DumpFields("Grid", state_.grid);
}

}  // namespace fizzwick::Simulation

/*
 * Values go through the lockstep layer's encoders and back, and the tests pin down exact widths,
 * bytes and refusals. A type lists its fields once, in Describe, and that list serves writing,
 * reading, dumping and input packing alike, so its order is the order in the data. Blocks and
 * snapshot chunks are layouts above the fields, checked for their lengths and for noticing when a
 * part is missing.
 */
#include "lockstep/fields.h"

#include <gmock/gmock.h>

#include "lockstep/bit_set.h"
#include "lockstep/crc64.h"
#include "lockstep/field_dump.h"
#include "lockstep/input_packing.h"
#include "lockstep/snapshot.h"

namespace fizzwick::lockstep {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Mode : int32_t { Off, On };

struct Everything {
    bool Flag = false;
    Mode Kind = Mode::Off;
    PlayerRef Player;
    std::string Name;
    std::optional<std::vector<int32_t>> Numbers;
    std::vector<FPVector2> Path;
    std::array<Button, 2> Buttons{};

    bool operator==(const Everything&) const = default;

    void Describe(auto& field) {
        field("Flag", Flag);
        field("Kind", Kind);
        field("Player", Player);
        field("Name", Name);
        field("Numbers", Numbers);
        field("Path", Path);
        field("Buttons", Buttons);
    }
};

Everything Filled() {
    return {true, Mode::On, 0, "Zoë", {{7, -1}}, {{1, FP::FromRaw(-32768)}}, {true, false}};
}

size_t BitsOf(const auto& value) {
    BitWriter stream;
    FieldWriter(stream).Write(value);
    return stream.BitCount();
}

TEST(Fields, HaveTheirFixedWidths) {
    EXPECT_EQ(BitsOf(true), 1);
    EXPECT_EQ(BitsOf(uint8_t{1}), 8);
    EXPECT_EQ(BitsOf(Mode::On), 32);
    EXPECT_EQ(BitsOf(FP(1)), 64);
    EXPECT_EQ(BitsOf(Button()), 96);
    EXPECT_EQ(BitsOf(BitSet256()), 256);
    // A presence bit, a 16-bit length and two characters; a missing value is the presence bit
    // alone.
    EXPECT_EQ(BitsOf(std::string("ab")), 1 + 16 + 16);
    EXPECT_EQ(BitsOf(std::optional<std::string>()), 1);
    EXPECT_EQ(BitsOf(std::optional<std::vector<int32_t>>()), 1);
    EXPECT_EQ(BitsOf(std::vector<int32_t>{5}), 1 + 16 + 32);
    // Here the count takes 32 bits and there is no presence bit. The braces make one element of
    // value 5, not five elements.
    EXPECT_EQ(BitsOf(std::vector<FP>{5}), 32 + 64);
    // The longest length that 16 bits can hold is 65535.
    EXPECT_THROW(BitsOf(std::string(65536, 'x')), Error);
}

TEST(Fields, ReadBackWhatWasWrittenAndRefuseEveryTruncation) {
    EXPECT_EQ(Decode<Everything>(Encode(Everything()), "test"), Everything());
    const Bytes bytes = Encode(Filled());
    EXPECT_EQ(Decode<Everything>(bytes, "test"), Filled());
    // Every shorter prefix is tried, the empty one included, so no field may fall back to a
    // default when the data runs out.
    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THROW(Decode<Everything>(ByteView(bytes).first(size), "test"), FormatError) << size;
    }
}

TEST(Fields, RefuseAHugeCountAndAPlayerThatCannotBe) {
    // A count of 4294967295 with nothing behind it must end in a FormatError, not in a failed
    // allocation.
    EXPECT_THROW(Decode<std::vector<FP>>(Encode(UINT32_MAX), "test"), FormatError);
    EXPECT_THROW(Decode<Bytes>(Encode(UINT32_MAX), "test"), FormatError);
    EXPECT_THROW(Decode<PlayerRef>(Encode(kMaxPlayers), "test"), FormatError);
}

TEST(Fields, DumpNamesEachFieldByItsWholePath) {
    const std::string dump = DumpFields("Top", Filled());
    EXPECT_THAT(dump, HasSubstr("Top\nTop.Flag = true\nTop.Kind = 1\nTop.Player = 0\nTop.Name = \"Zoë\"\n"));
    EXPECT_THAT(dump, HasSubstr("Top.Numbers[1] = -1\nTop.Path[0].X = 1.00000\nTop.Path[0].Y = -0.50000\n"));
    EXPECT_THAT(DumpFields("Top", Everything()), HasSubstr("Top.Player = none\n"));
}

struct Pad {
    uint8_t Direction = 0;
    bool Flag = false;
    Button A;
    Button B;

    void Describe(auto& field) {
        field("Direction", Direction);
        field("Flag", Flag);
        field("A", A);
        field("B", B);
    }
};

TEST(InputPacking, KeepsOneBitOfEachButton) {
    Pad pad{.Direction = 0x12};
    pad.B.Update(500, true);
    // From the right: eight bits of Direction, then Flag, A and B, in the order of Describe. Only
    // B is down, so bit 10 is set above 0x12.
    EXPECT_EQ(PackInput(pad), 0b1'0'0'00010010);
    EXPECT_EQ(PackInput(Pad()), 0);

    const auto read = UnpackInput<Pad>(PackInput(pad));
    EXPECT_EQ(read.Direction, 0x12);
    // Packing keeps only up or down, so the ticks are made up to suit: B's press reads as 1, not
    // as the 500 it had.
    EXPECT_THAT((std::array{read.A.ReleaseTick, read.A.PressTick, read.A.UpdateTick}), ElementsAre(1, 0, 1));
    EXPECT_THAT((std::array{read.B.ReleaseTick, read.B.PressTick, read.B.UpdateTick}), ElementsAre(0, 1, 1));
}

TEST(Button, ReportsEachEdgeOnOneTickOnly) {
    Button button;
    std::string seen;
    int tick = 60;
    for (const bool down : {true, true, true, false, false, true}) {
        button.Update(++tick, down);
        EXPECT_EQ(button.IsDown(), down);
        seen += button.WasPressed() ? 'P' : button.WasReleased() ? 'R' : '.';
    }
    // The ticks run from 61 to 66: pressed at 61, released at 64 and pressed again at 66.
    EXPECT_EQ(seen, "P..R.P");
}

TEST(Crc64, MatchesThePublishedCheckValue) {
    // The published value is for a CRC that starts with all bits set and is inverted at the end.
    EXPECT_EQ(~Crc64(AsBytes("123456789"), ~uint64_t{0}), 0x995dc9bbdf1939fa);
}

TEST(Blocks, ArePrefixedWithTheirLengths) {
    const Bytes packed = PackBlocks({Bytes{7, 8}, Bytes{}});
    // Each length is four bytes, lowest first, and an empty block is its length alone.
    EXPECT_THAT(packed, ElementsAre(2, 0, 0, 0, 7, 8, 0, 0, 0, 0));
    EXPECT_THAT(UnpackBlocks(packed), ElementsAre(ElementsAre(7, 8), ElementsAre()));
    EXPECT_THROW(UnpackBlocks(ByteView(packed).first(5)), FormatError);
}

TEST(SnapshotChunks, CarryALargeFrameAndNoticeWhatIsMissingOrMixed) {
    Snapshot snapshot{321, Bytes(100000)};
    // The chunk size is no multiple of 251, so each chunk starts at a different point of the
    // pattern and one in the wrong place would show.
    for (size_t i = 0; i < snapshot.data.size(); ++i) snapshot.data[i] = static_cast<uint8_t>(i % 251);

    std::vector<SnapshotChunk> chunks;
    std::vector<size_t> sizes;
    for (const SnapshotChunk& chunk : EncodeSnapshot(snapshot)) {
        chunks.push_back(SnapshotChunk::FromByteArray(chunk.ToByteArray()));
        sizes.push_back(chunk.Data.size());
    }
    EXPECT_THAT(sizes, ElementsAre(49152, 49152, 1696));
    EXPECT_EQ(DecodeSnapshot(chunks), snapshot);

    // First the last chunk is missing, then the first; after that a chunk of tick 1 stands among
    // those of tick 321.
    EXPECT_THROW(DecodeSnapshot(std::span(chunks).first(2)), FormatError);
    EXPECT_THROW(DecodeSnapshot(std::span(chunks).last(2)), FormatError);
    chunks[0].Tick = 1;
    EXPECT_THROW(DecodeSnapshot(chunks), FormatError);
}

}  // namespace
}  // namespace fizzwick::lockstep

/*
 * Checks the exact layout that the byte and bit writers produce, that the readers get the same
 * values back, and that damaged or overlong data is refused with its position.
 */
#include "base/bit_stream.h"
#include "base/bytes.h"
#include "support/throws.h"

namespace fizzwick {
namespace {

TEST(ByteStream, WritesLittleEndianAndReadsItBack) {
    ByteWriter writer;
    writer.Write<int16_t>(-2);
    writer.WriteVarint(300);
    writer.WriteText("hi");
    writer.WriteVarint(UINT64_MAX);
    // feff is -2 with the low byte first. 300 is 2 * 128 + 44, so it becomes ac 02, seven bits per
    // byte with the top bit meaning that more follows. The text has its length, 02, in front.
    EXPECT_EQ(ToHex(writer.View()), "feffac02026869ffffffffffffffffff01");

    ByteReader reader(writer.View());
    EXPECT_EQ(reader.Read<int16_t>(), -2);
    EXPECT_EQ(reader.ReadVarint(), 300);
    EXPECT_EQ(reader.ReadText(), "hi");
    EXPECT_EQ(reader.ReadVarint(), UINT64_MAX);
    EXPECT_TRUE(reader.AtEnd());
}

TEST(ByteStream, SaysWhatIsWrongAndWhere) {
    // The second case claims a blob of UINT64_MAX bytes, which must not overflow the check. In the
    // third the tenth byte holds 2, which would be bit 64. In the fourth, 80 03 is 3 * 128 = 384,
    // refused before the text is read.
    const std::tuple<const char*, void (*)(ByteReader&), const char*> cases[] = {
        {"0102", [](ByteReader& r) { r.Read<uint32_t>(); }, "packet, at byte 0: cut short, 4 bytes wanted and 2 left"},
        {"ffffffffffffffffff01", [](ByteReader& r) { r.ReadBlob(); }, "at byte 10: cut short"},
        {"00ffffffffffffffffff02", [](ByteReader& r) { r.Read<uint8_t>(), r.ReadVarint(); },
         "at byte 1: a number has more than 64 bits"},
        {"8003616263", [](ByteReader& r) { r.ReadText(2); }, "at byte 0: 384 is above the limit of 2"},
        {"0002", [](ByteReader& r) { r.ReadBool(), r.ReadBool(); }, "at byte 1: 2 is neither true nor false"},
        {"00", [](ByteReader& r) { r.ExpectEnd(); }, "1 bytes too many"},
    };
    for (const auto& [hex, read, message] : cases) {
        const Bytes bytes = FromHex(hex);
        const auto attempt = [&] {
            ByteReader reader(bytes, "packet");
            read(reader);
        };
        EXPECT_THAT(attempt, FailsSaying<FormatError>(message));
    }
}

TEST(BitStream, PacksLowestBitFirstAcrossBytes) {
    BitWriter writer;
    writer.WriteBool(true);
    writer.Write<int64_t>(-2);
    writer.WriteBits(0xFA, 3);
    // The first byte holds the true and the low seven bits of -2, giving fd. The last holds the
    // top bit of -2 and the low three bits of 0xFA, 010, giving 05.
    EXPECT_EQ(ToHex(writer.View()), "fdffffffffffffff05");

    BitReader reader(writer.View(), "input");
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_EQ(reader.Read<int64_t>(), -2);
    EXPECT_EQ(reader.ReadBits(3), 2);
    // 1 + 64 + 3 = 68 bits are read and 72 exist, so 4 are left for the 5 wanted.
    EXPECT_THAT([&] { reader.ReadBits(5); }, FailsSaying<FormatError>("input, at bit 68: cut short"));
    EXPECT_THROW(reader.ReadRaw(SIZE_MAX), FormatError);
    EXPECT_THAT([&] { reader.ReadBits(65); }, FailsSaying<FormatError>("65 bits cannot be read"));
    EXPECT_THAT([] { BitWriter().WriteBits(0, -1); }, FailsSaying("-1 bits cannot be written"));
}

// Filling a writer exactly to its limit is allowed; the next write throws.
TEST(Streams, WritersStopAtTheirLimit) {
    ByteWriter bytes(2);
    bytes.Write<uint16_t>(1);
    EXPECT_THROW(bytes.WriteBool(true), Error);

    BitWriter bits(1);
    bits.WriteBits(0, 8);
    EXPECT_THROW(bits.WriteBool(true), Error);
}

TEST(Bytes, Base64AndHexRoundTripAndRejectDamage) {
    for (const auto& [plain, encoded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), encoded);
        EXPECT_EQ(AsText(FromBase64(encoded)), plain);
    }
    // Too short, padding in the middle, nothing but padding, and a space.
    for (const char* bad : {"Zg=", "Z=g=", "====", "Zm 8"}) EXPECT_THROW(FromBase64(bad), FormatError) << bad;
    for (const char* bad : {"abc", "0g", "-1"}) EXPECT_THROW(FromHex(bad), FormatError) << bad;
}

}  // namespace
}  // namespace fizzwick

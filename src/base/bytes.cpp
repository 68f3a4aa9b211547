/*
 * Turns bytes into hex and base64 text and back, and carries numbers and blobs through byte
 * streams. Writing always ends in WriteRaw, which checks the limit, and reading in ReadRaw, which
 * checks the bounds and moves the position. Read errors go through FailAt, so that each names the
 * data and the byte.
 */
#include "base/bytes.h"

#include <charconv>

#include <openssl/evp.h>

#include "base/error.h"

namespace fizzwick {

std::string ToHex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

Bytes FromHex(std::string_view text) {
    if (text.size() % 2 != 0) throw FormatError("hex text has an odd length, {}", text.size());
    Bytes bytes(text.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = text.data() + 2 * i;
        // Both characters must be used up: "4g" stops after one digit and is refused. Upper case
        // passes too.
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) {
            throw FormatError("hex text has no digit pair at character {}", 2 * i);
        }
    }
    return bytes;
}

std::string ToBase64(ByteView bytes) {
    // Four digits for every three bytes begun, and one more for the NUL that EVP_EncodeBlock adds:
    // 4 bytes need 9, of which the resize keeps 8.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(AsText(text));
}

Bytes FromBase64(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (text.size() % 4 != 0) throw FormatError("base64 text is cut short at character {}", text.size());
    // With no stray character the search gives npos, which is never below the size.
    if (const size_t at = text.find_first_not_of(kDigits); at < text.size() - padding) {
        throw FormatError("base64 text has no digit at character {}", at);
    }
    Bytes bytes(text.size() / 4 * 3);
    if (!text.empty()) EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size()));
    // The decoder reads each '=' as zero bits, so "TQ==" yields 3 bytes, of which 1 is kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

void ByteWriter::WriteVarint(uint64_t value) {
    // 300 becomes AC 02: its low seven bits with the top bit set, then 300 >> 7 = 2.
    for (; value >= 0x80; value >>= 7) Write<uint8_t>(static_cast<uint8_t>(value | 0x80));
    Write<uint8_t>(static_cast<uint8_t>(value));
}

void ByteWriter::WriteRaw(ByteView bytes) {
    // Subtracting cannot wrap, as bytes_ never outgrows limit_; adding the two sizes could.
    if (bytes.size() > limit_ - bytes_.size()) throw Error("the data does not fit its limit of {} bytes", limit_);
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void ByteWriter::WriteBlob(ByteView bytes) {
    WriteVarint(bytes.size());
    WriteRaw(bytes);
}

void ByteWriter::WriteLittleEndian(uint64_t value, size_t size) {
    uint8_t bytes[sizeof value];
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(value >> 8 * i);
    WriteRaw({bytes, size});
}

bool ByteReader::ReadBool() {
    const size_t start = position_;
    const auto value = Read<uint8_t>();
    if (value > 1) FailAt(start, fmt::format("{} is neither true nor false", value));
    return value == 1;
}

uint64_t ByteReader::ReadVarint(uint64_t max) {
    const size_t start = position_;
    uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
        const uint64_t byte = Read<uint8_t>();
        // The tenth byte has room for one bit. Anything above 1 is refused, a continuation bit
        // included, so the loop ends here at the latest.
        if (shift == 63 && byte > 1) FailAt(start, "a number has more than 64 bits");
        value |= (byte & 0x7F) << shift;
        if (byte < 0x80) break;
    }
    if (value > max) FailAt(start, fmt::format("{} is above the limit of {}", value, max));
    return value;
}

ByteView ByteReader::ReadRaw(size_t size) {
    if (size > Remaining()) Fail(fmt::format("cut short, {} bytes wanted and {} left", size, Remaining()));
    position_ += size;
    // The view points into the reader's input, so it lasts only as long as those bytes do.
    return bytes_.subspan(position_ - size, size);
}

void ByteReader::ExpectEnd() const {
    if (!AtEnd()) Fail(fmt::format("{} bytes too many", Remaining()));
}

void ByteReader::Fail(std::string_view problem) const {
    FailAt(position_, problem);
}

void ByteReader::FailAt(size_t offset, std::string_view problem) const {
    throw FormatError("{}, at byte {}: {}", what_, offset, problem);
}

uint64_t ByteReader::ReadLittleEndian(size_t size) {
    const ByteView bytes = ReadRaw(size);
    uint64_t value = 0;
    for (size_t i = 0; i < size; ++i) value |= uint64_t{bytes[i]} << 8 * i;
    return value;
}

}  // namespace fizzwick

#include "base/bit_stream.h"

#include <algorithm>
#include <utility>

#include "base/error.h"

namespace fizzwick {

void BitWriter::WriteBits(uint64_t value, int count) {
    if (count < 0 || count > 64) throw Error("{} bits cannot be written at once", count);
    if ((bitCount_ + count + 7) / 8 > limit_) throw Error("the data does not fit its limit of {} bytes", limit_);
    if (count < 64) value &= (uint64_t{1} << count) - 1;
    const int room = static_cast<int>((8 - bitCount_ % 8) % 8);
    bitCount_ += count;
    if (room > 0) bytes_.back() |= static_cast<uint8_t>(value << (8 - room));
    value >>= room;
    for (count -= room; count > 0; count -= 8, value >>= 8) bytes_.push_back(static_cast<uint8_t>(value));
}

void BitWriter::WriteRaw(ByteView bytes) {
    for (const uint8_t byte : bytes) WriteBits(byte, 8);
}

Bytes BitWriter::Take() {
    bitCount_ = 0;
    return std::exchange(bytes_, {});
}

void BitWriter::Clear() {
    bitCount_ = 0;
    bytes_.clear();
}

uint64_t BitReader::ReadBits(int count) {
    if (count < 0 || count > 64) Fail(fmt::format("{} bits cannot be read at once", count));
    if (std::cmp_greater(count, BitsRemaining())) {
        Fail(fmt::format("cut short, {} bits wanted and {} left", count, BitsRemaining()));
    }
    uint64_t value = 0;
    for (int done = 0; done < count;) {
        const int used = static_cast<int>(position_ % 8);
        const int taken = std::min(count - done, 8 - used);
        value |= static_cast<uint64_t>(bytes_[position_ / 8] >> used & ((1U << taken) - 1)) << done;
        done += taken;
        position_ += taken;
    }
    return value;
}

Bytes BitReader::ReadRaw(size_t size) {
    if (size > BitsRemaining() / 8) {
        Fail(fmt::format("cut short, {} bytes wanted and {} left", size, BitsRemaining() / 8));
    }
    Bytes bytes(size);
    for (uint8_t& byte : bytes) byte = Read<uint8_t>();
    return bytes;
}

void BitReader::Fail(std::string_view problem) const {
    throw FormatError("{}, at bit {}: {}", what_, position_, problem);
}

}  // namespace fizzwick

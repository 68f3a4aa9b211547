#pragma once

// Bounded streams of bits. Values go lowest bit first into each byte's lowest free bit, so whole bytes on a byte
// boundary come out little-endian.

#include <cstdint>
#include <string_view>

#include "base/bytes.h"

namespace fizzwick {

/// Throws Error rather than grow beyond its limit, in bytes.
class BitWriter {
public:
    explicit BitWriter(size_t limit = kNoLimit) : limit_(limit) {}

    /// The lowest `count` bits of the value, 0 to 64.
    void WriteBits(uint64_t value, int count);

    template <WholeNumber T>
    void Write(std::type_identity_t<T> value) {
        WriteBits(static_cast<uint64_t>(value), 8 * sizeof(T));
    }

    void WriteBool(bool value) { WriteBits(value, 1); }
    void WriteRaw(ByteView bytes);

    size_t BitCount() const { return bitCount_; }

    /// The last byte is padded with zeros.
    ByteView View() const { return bytes_; }
    Bytes Take();

    /// Starts again, keeping the memory.
    void Clear();

private:
    Bytes bytes_;
    size_t bitCount_ = 0;
    size_t limit_;
};

/// Every failure is a FormatError that names `what` is being read and the bit. It keeps both arguments as views.
class BitReader {
public:
    explicit BitReader(ByteView bytes, std::string_view what = "data") : bytes_(bytes), what_(what) {}

    /// 0 to 64 of them.
    uint64_t ReadBits(int count);

    template <WholeNumber T>
    T Read() {
        return static_cast<T>(ReadBits(8 * sizeof(T)));
    }

    bool ReadBool() { return ReadBits(1) != 0; }
    Bytes ReadRaw(size_t size);

    size_t BitsRemaining() const { return 8 * bytes_.size() - position_; }

    /// For the caller's own checks, so that they too say what and where.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    ByteView bytes_;
    std::string_view what_;
    size_t position_ = 0;
};

}  // namespace fizzwick

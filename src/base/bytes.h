#pragma once

// Byte strings, and little-endian streams over them that never read or write past their bounds.

#include <concepts>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace fizzwick {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

constexpr size_t kNoLimit = std::numeric_limits<size_t>::max();

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes ToBytes(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

/// In lower case.
std::string ToHex(ByteView bytes);
std::string ToBase64(ByteView bytes);

/// Both throw FormatError.
Bytes FromHex(std::string_view text);
Bytes FromBase64(std::string_view text);

template <class T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool>;

/// Throws Error rather than grow beyond its limit.
class ByteWriter {
public:
    explicit ByteWriter(size_t limit = kNoLimit) : limit_(limit) {}

    /// Name the type, as it is the wire format: `Write<uint16_t>(port)`.
    template <WholeNumber T>
    void Write(std::type_identity_t<T> value) {
        WriteLittleEndian(static_cast<uint64_t>(value), sizeof(T));
    }

    void WriteBool(bool value) { Write<uint8_t>(value); }

    /// Seven bits a byte, lowest first; the top bit says that more follow.
    void WriteVarint(uint64_t value);

    void WriteRaw(ByteView bytes);

    /// The length as a varint, then the bytes.
    void WriteBlob(ByteView bytes);
    void WriteText(std::string_view text) { WriteBlob(AsBytes(text)); }

    size_t Size() const { return bytes_.size(); }
    ByteView View() const { return bytes_; }
    Bytes Take() { return std::move(bytes_); }
    void Clear() { bytes_.clear(); }

private:
    void WriteLittleEndian(uint64_t value, size_t size);

    Bytes bytes_;
    size_t limit_;
};

/// Reads what ByteWriter writes. Every failure is a FormatError that names `what` is being read and the offset.
/// It keeps both of its arguments as views.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes, std::string_view what = "data") : bytes_(bytes), what_(what) {}

    template <WholeNumber T>
    T Read() {
        return static_cast<T>(ReadLittleEndian(sizeof(T)));
    }

    bool ReadBool();
    uint64_t ReadVarint(uint64_t max = std::numeric_limits<uint64_t>::max());
    ByteView ReadRaw(size_t size);
    ByteView ReadBlob(size_t maxSize = kNoLimit) { return ReadRaw(ReadVarint(maxSize)); }
    std::string ReadText(size_t maxSize = kNoLimit) { return std::string(AsText(ReadBlob(maxSize))); }

    size_t Position() const { return position_; }
    size_t Remaining() const { return bytes_.size() - position_; }
    bool AtEnd() const { return Remaining() == 0; }
    void ExpectEnd() const;

    /// For the caller's own checks, so that they too say what and where.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    /// Names where the value at fault begins, rather than where reading it stopped.
    [[noreturn]] void FailAt(size_t offset, std::string_view problem) const;
    uint64_t ReadLittleEndian(size_t size);

    ByteView bytes_;
    std::string_view what_;
    size_t position_ = 0;
};

}  // namespace fizzwick

#pragma once

// A record lists its fields once, in wire order, and that list serves writing, reading, checksums and dumps:
//
//     struct Timer {
//         bool StartTimer = false;
//         FP Time;
//
//         void Describe(auto& field) {
//             field("StartTimer", StartTimer);
//             field("Time", Time);
//         }
//     };
//
//     bool                       1 bit
//     integer, enum              its own width
//     FP                         the raw value, 64 bits
//     PlayerRef                  the index, 32 bits, -1 for none
//     text, optional text        1 bit set for none, then the length in 16 bits and the bytes
//     vector<int32_t>, optional  1 bit set when present, then the count in 16 bits and the elements
//     any other vector           the count in 32 bits, then the elements
//     array, record              the elements, the fields

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/bit_stream.h"
#include "lockstep/fp.h"
#include "lockstep/player.h"

namespace fizzwick::lockstep {

/// Stands in for any visitor, to ask whether a type lists its fields.
struct AnyFieldVisitor {
    void operator()(std::string_view, auto&&) {}
};

template <class T>
concept Record = requires(T record, AnyFieldVisitor field) { record.Describe(field); };

/// A type with a tighter form of its own.
template <class T>
concept SelfCoded = requires(T value, BitWriter writer, BitReader reader) {
    value.Write(writer);
    value.Read(reader);
};

template <class T>
concept Enumeration = std::is_enum_v<T>;

/// Describe is not const, as it also serves reading. This is for the visitors that only look.
template <Record T>
void DescribeConst(const T& record, auto& visitor) {
    const_cast<T&>(record).Describe(visitor);
}

/// Throws Error when a text or an array is too long for its length field, or the stream is full.
class FieldWriter {
public:
    explicit FieldWriter(BitWriter& stream) : stream_(stream) {}

    void operator()(std::string_view /*name*/, const auto& value) { Write(value); }

    void Write(bool value) { stream_.WriteBool(value); }
    void Write(FP value) { Write(value.RawValue); }
    void Write(PlayerRef player) { Write(player.Index()); }
    void Write(const std::string& text);
    void Write(const std::optional<std::string>& text);
    void Write(const std::vector<int32_t>& numbers);
    void Write(const std::optional<std::vector<int32_t>>& numbers);
    void Write(const Bytes& bytes);

    template <WholeNumber T>
    void Write(T value) {
        stream_.Write<T>(value);
    }

    template <Enumeration T>
    void Write(T value) {
        Write(static_cast<std::underlying_type_t<T>>(value));
    }

    template <class T, size_t Size>
    void Write(const std::array<T, Size>& items) {
        for (const T& item : items) Write(item);
    }

    template <class T>
    void Write(const std::vector<T>& items) {
        Write(static_cast<uint32_t>(items.size()));
        for (const T& item : items) Write(item);
    }

    template <Record T>
    void Write(const T& record) {
        DescribeConst(record, *this);
    }

    template <SelfCoded T>
    void Write(const T& value) {
        value.Write(stream_);
    }

private:
    void WriteShortLength(size_t length);

    BitWriter& stream_;
};

/// Throws FormatError on data that ends early. No count makes it allocate more than the data could fill. It does not
/// know what values make sense: enums and indices are for the caller to check.
class FieldReader {
public:
    explicit FieldReader(BitReader& stream) : stream_(stream) {}

    void operator()(std::string_view /*name*/, auto& value) { Read(value); }

    void Read(bool& value) { value = stream_.ReadBool(); }
    void Read(FP& value) { Read(value.RawValue); }
    void Read(PlayerRef& player);
    void Read(std::string& text);
    void Read(std::optional<std::string>& text);
    void Read(std::vector<int32_t>& numbers);
    void Read(std::optional<std::vector<int32_t>>& numbers);
    void Read(Bytes& bytes);

    template <WholeNumber T>
    void Read(T& value) {
        value = stream_.Read<T>();
    }

    template <Enumeration T>
    void Read(T& value) {
        value = static_cast<T>(stream_.Read<std::underlying_type_t<T>>());
    }

    template <class T, size_t Size>
    void Read(std::array<T, Size>& items) {
        for (T& item : items) Read(item);
    }

    template <class T>
    void Read(std::vector<T>& items) {
        ReadItems(items, stream_.Read<uint32_t>());
    }

    template <Record T>
    void Read(T& record) {
        record.Describe(*this);
    }

    template <SelfCoded T>
    void Read(T& value) {
        value.Read(stream_);
    }

private:
    template <class T>
    void ReadItems(std::vector<T>& items, size_t count) {
        if (count > stream_.BitsRemaining()) stream_.Fail("an array is longer than the data");
        items.clear();
        while (items.size() < count) Read(items.emplace_back());
    }

    BitReader& stream_;
};

template <class T>
Bytes Encode(const T& value, size_t maxBytes = kNoLimit) {
    BitWriter stream(maxBytes);
    FieldWriter(stream).Write(value);
    return stream.Take();
}

/// Reads over `value` from the start of the bytes; what follows is ignored. `what` names it in a FormatError.
template <class T>
void DecodeInto(T& value, ByteView bytes, std::string_view what) {
    BitReader stream(bytes, what);
    FieldReader(stream).Read(value);
}

template <class T>
T Decode(ByteView bytes, std::string_view what) {
    T value{};
    DecodeInto(value, bytes, what);
    return value;
}

}  // namespace fizzwick::lockstep

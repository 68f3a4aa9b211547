#pragma once

// The byte form of the realtime messages. A record lists its members once, and that list serves both ways:
//
//     static void Fields(auto& self, auto& wire) { wire(self.name, self.count); }
//
// Numbers and counts are varints; an optional is a flag and its value; a variant is its index and its value.

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/bytes.h"
#include "base/text.h"

namespace fizzwick::services {

class WireWriter {
public:
    void operator()(const auto&... values) { (Write(values), ...); }

    Bytes Take() { return out_.Take(); }

private:
    void Write(const std::string& text) { out_.WriteText(text); }
    void Write(const Bytes& bytes) { out_.WriteBlob(bytes); }

    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            Write(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            out_.WriteBool(value);
        } else if constexpr (std::is_integral_v<T>) {
            out_.WriteVarint(static_cast<std::make_unsigned_t<T>>(value));
        } else if constexpr (!std::is_empty_v<T>) {
            T::Fields(value, *this);
        }
    }

    template <class T>
    void Write(const std::optional<T>& value) {
        out_.WriteBool(value.has_value());
        if (value) Write(*value);
    }

    template <class T>
    void Write(const std::vector<T>& values) {
        out_.WriteVarint(values.size());
        for (const T& value : values) Write(value);
    }

    template <class T>
    void Write(const std::map<std::string, T, std::less<>>& table) {
        out_.WriteVarint(table.size());
        for (const auto& [key, value] : table) (*this)(key, value);
    }

    template <class... Ts>
    void Write(const std::variant<Ts...>& value) {
        out_.WriteVarint(value.index());
        std::visit(*this, value);
    }

    ByteWriter out_;
};

/// Throws FormatError on anything that WireWriter cannot have written, and on text that is not UTF-8.
class WireReader {
public:
    explicit WireReader(ByteView bytes) : in_(bytes, "message") {}

    void operator()(auto&... values) { (Read(values), ...); }

    void ExpectEnd() const { in_.ExpectEnd(); }

private:
    void Read(std::string& text) {
        text = in_.ReadText();
        if (!IsValidUtf8(text)) in_.Fail("the text is not UTF-8");
    }

    void Read(Bytes& bytes) { bytes = ToBytes(in_.ReadBlob()); }

    template <class T>
    void Read(T& value) {
        if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> number{};
            Read(number);
            value = static_cast<T>(number);
        } else if constexpr (std::is_same_v<T, bool>) {
            value = in_.ReadBool();
        } else if constexpr (std::is_integral_v<T>) {
            value = static_cast<T>(in_.ReadVarint(std::numeric_limits<std::make_unsigned_t<T>>::max()));
        } else if constexpr (!std::is_empty_v<T>) {
            T::Fields(value, *this);
        }
    }

    template <class T>
    void Read(std::optional<T>& value) {
        if (in_.ReadBool()) Read(value.emplace());
    }

    template <class T>
    void Read(std::vector<T>& values) {
        for (size_t left = ReadCount(); left > 0; --left) Read(values.emplace_back());
    }

    template <class T>
    void Read(std::map<std::string, T, std::less<>>& table) {
        for (size_t left = ReadCount(); left > 0; --left) {
            std::pair<std::string, T> entry;
            (*this)(entry.first, entry.second);
            if (!table.insert(std::move(entry)).second) in_.Fail("a key comes twice");
        }
    }

    template <class... Ts>
    void Read(std::variant<Ts...>& value) {
        const uint64_t index = in_.ReadVarint(sizeof...(Ts) - 1);
        uint64_t candidate = 0;
        ((candidate++ == index ? Read(value.template emplace<Ts>()) : void()), ...);
    }

    /// No element is empty, so a count cannot exceed the bytes that are left.
    size_t ReadCount() { return in_.ReadVarint(in_.Remaining()); }

    ByteReader in_;
};

}  // namespace fizzwick::services

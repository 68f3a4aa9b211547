#pragma once

// The tables of typed values that rooms and players carry.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/bytes.h"

namespace fizzwick::services {

using PropertyValue = std::variant<bool, uint8_t, int32_t, int64_t, std::string, Bytes>;

/// Keys to set, and keys to delete: `{{"SLOTSLEFT", 2}, {"ALLPLAYERSARRIVED", std::nullopt}}`.
using PropertyChanges = std::map<std::string, std::optional<PropertyValue>, std::less<>>;

constexpr size_t kMaxPropertyCount = 128;
constexpr size_t kMaxPropertyKeySize = 64;
/// Of all keys and values of a player's table.
constexpr size_t kMaxPropertiesSize = 32 * 1024;
/// Of a room's, which carries the match's configuration beside its other keys. That of the largest arena is over 45
/// KiB, and one may have up to 64 KiB.
constexpr size_t kMaxRoomPropertiesSize = 96 * 1024;

class Properties {
public:
    using Table = std::map<std::string, PropertyValue, std::less<>>;

    Properties() = default;
    Properties(std::initializer_list<Table::value_type> entries) : table_(entries) {}

    /// None when the key is missing or holds another type: an int32_t is no int64_t.
    template <class T>
    std::optional<T> Get(std::string_view key) const {
        const T* value = std::get_if<T>(Find(key));
        return value ? std::optional<T>(*value) : std::nullopt;
    }

    const PropertyValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return table_.contains(key); }
    const Table& Entries() const { return table_; }

    void Set(std::string key, PropertyValue value) { table_.insert_or_assign(std::move(key), std::move(value)); }
    void Remove(std::string_view key);
    void Apply(const PropertyChanges& changes);

    size_t ByteSize() const;
    bool WithinLimits(size_t maxSize = kMaxPropertiesSize) const;
    bool WithinLimitsAfter(const PropertyChanges& changes, size_t maxSize = kMaxPropertiesSize) const;

    bool operator==(const Properties&) const = default;

    static void Fields(auto& self, auto& wire) { wire(self.table_); }

private:
    Table table_;
};

}  // namespace fizzwick::services

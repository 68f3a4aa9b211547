/*
 * Looks up, changes and measures tables of typed values. Setting and applying check no limits, so
 * a caller asks WithinLimitsAfter before it applies changes that it did not make itself.
 */
#include "services/protocol/realtime/properties.h"

#include <algorithm>

namespace fizzwick::services {
namespace {

// Text and bytes count their length, and any other type a flat 8, even a bool. The key "SLOTSLEFT"
// with an int32_t thus adds 9 + 8 = 17 to ByteSize.
size_t SizeOf(const PropertyValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return text->size();
    if (const auto* bytes = std::get_if<Bytes>(&value)) return bytes->size();
    return sizeof(int64_t);
}

bool HasShortKeys(const auto& table) {
    return std::ranges::all_of(table, [](const auto& entry) { return entry.first.size() <= kMaxPropertyKeySize; });
}

}  // namespace

const PropertyValue* Properties::Find(std::string_view key) const {
    const auto found = table_.find(key);
    return found == table_.end() ? nullptr : &found->second;
}

void Properties::Remove(std::string_view key) {
    if (const auto found = table_.find(key); found != table_.end()) table_.erase(found);
}

void Properties::Apply(const PropertyChanges& changes) {
    for (const auto& [key, value] : changes) {
        if (value) {
            Set(key, *value);
        } else {
            Remove(key);
        }
    }
}

size_t Properties::ByteSize() const {
    size_t size = 0;
    for (const auto& [key, value] : table_) size += key.size() + SizeOf(value);
    return size;
}

bool Properties::WithinLimits(size_t maxSize) const {
    return table_.size() <= kMaxPropertyCount && HasShortKeys(table_) && ByteSize() <= maxSize;
}

bool Properties::WithinLimitsAfter(const PropertyChanges& changes, size_t maxSize) const {
    // Checked before the table is copied, so oversized changes cost little. Deletions count here
    // too.
    if (changes.size() > kMaxPropertyCount || !HasShortKeys(changes)) return false;
    // Tried on a copy, as only the result matters: a full table of 128 keys may lose one and gain
    // another.
    Properties changed = *this;
    changed.Apply(changes);
    return changed.WithinLimits(maxSize);
}

}  // namespace fizzwick::services

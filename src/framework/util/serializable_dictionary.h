#pragma once

#include <map>
#include <vector>

#include "engine/scene.h"

namespace fizzwick {

/// A map that can be a component's field: `<presets keys="0, 1" values="workshop, carousel"/>`. The component calls
/// OnAfterDeserialize in its OnFieldsChanged, and OnBeforeSerialize before it is copied with entries that code added.
template <class Key, class Value>
class SerializableDictionary : public std::map<Key, Value> {
public:
    void Describe(Fields& fields) {
        fields.Optional("keys", keys_);
        fields.Optional("values", values_);
    }

    void OnBeforeSerialize() {
        keys_.clear();
        values_.clear();
        for (const auto& [key, value] : *this) {
            keys_.push_back(key);
            values_.push_back(value);
        }
    }

    void OnAfterDeserialize() {
        this->clear();
        if (keys_.size() != values_.size()) {
            throw Error(
                "there are {} keys and {} values after deserialization. Make sure that both key and value types are "
                "serializable.",
                keys_.size(), values_.size());
        }
        for (size_t i = 0; i < keys_.size(); ++i) {
            if (!this->emplace(keys_[i], values_[i]).second) throw Error("key number {} was given before", i + 1);
        }
    }

private:
    std::vector<Key> keys_;
    std::vector<Value> values_;
};

}  // namespace fizzwick

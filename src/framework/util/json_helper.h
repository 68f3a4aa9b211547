#pragma once

#include "base/json_record.h"

namespace fizzwick {

/// Lists of records as {"Items":[...]}, which is how they travel in room properties and chat messages.
class JsonHelper {
public:
    template <class T>
    static std::string ToJson(const std::vector<T>& items, bool prettyPrint = false) {
        return fizzwick::ToJson(Wrapper<T>{items}).Dump(prettyPrint ? 4 : -1);
    }

    /// The text comes from peers: what is malformed gives no items.
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        return TryReadJson<Wrapper<T>>(json).value_or(Wrapper<T>{}).Items;
    }

private:
    template <class T>
    struct Wrapper {
        void Members(JsonMembers& member) { member("Items", Items); }

        std::vector<T> Items;
    };
};

struct ObjectCopy {
    /// A copy of what the record writes as JSON. Its other members have their defaults.
    template <class T>
    static T Clone(const T& source) {
        return FromJson<T>(ToJson(source));
    }
};

}  // namespace fizzwick

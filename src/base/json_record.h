#pragma once

// Records list their members once, and that list serves reading and writing:
//
//     struct Reward {
//         std::string ItemId;
//         int Count = 1;
//
//         void Members(JsonMembers& member) {
//             member.Required("ItemId", ItemId);
//             member("Count", Count);
//         }
//     };
//
//     Reward reward = ReadJson<Reward>(text);
//     std::string text = WriteJson(reward);
//
// A member may be a bool, number, text, enum (written as its number, read as number or name), Json, record, or an
// optional, vector, array, map or OrderedMap of those. Specialise JsonCodec for anything else.
// A missing or null member keeps its default, an unknown one is passed over, and an empty optional is not written.

#include <array>
#include <limits>
#include <map>
#include <optional>

#include "base/enum_names.h"
#include "base/error.h"
#include "base/json.h"

namespace fizzwick {

/// A JSON object with free names whose order matters.
template <class T>
using OrderedMap = std::vector<std::pair<std::string, T>>;

/// `static Json Write(const T&)` and `static void Read(const Json&, T&, JsonReading&)`, which throws FormatError.
template <class T>
struct JsonCodec;

/// One reading in progress: how names match, and the way to the value at hand, for the error message.
class JsonReading {
public:
    explicit JsonReading(JsonNames names) : names_(names) {}

    JsonNames Names() const { return names_; }

    template <class T>
    void ReadMember(std::string_view name, const Json& json, T& value) {
        path_.push_back({name, kNoIndex});
        ReadAndLeave(json, value);
    }

    template <class T>
    void ReadItem(size_t index, const Json& json, T& value) {
        path_.push_back({{}, index});
        ReadAndLeave(json, value);
    }

    [[noreturn]] void Rethrow(std::string_view what, const FormatError& error) const;

private:
    static constexpr size_t kNoIndex = std::numeric_limits<size_t>::max();

    struct Step {
        std::string_view name;
        size_t index;
    };

    // A failure leaves the path standing.
    template <class T>
    void ReadAndLeave(const Json& json, T& value) {
        if (!json.IsNull()) JsonCodec<T>::Read(json, value, *this);
        path_.pop_back();
    }

    JsonNames names_;
    std::vector<Step> path_;
};

/// What a record lists its members to.
class JsonMembers {
public:
    explicit JsonMembers(Json& target) : target_(&target) {}
    JsonMembers(const Json& source, JsonReading& reading);

    template <class T>
    void operator()(std::string_view name, T& value) {
        if (target_) {
            if (IsPresent(value)) target_->Set(name, JsonCodec<T>::Write(value));
        } else if (const Json* json = source_->Find(name, reading_->Names())) {
            reading_->ReadMember(name, *json, value);
        }
    }

    /// Reading fails when this one is missing or null.
    template <class T>
    void Required(std::string_view name, T& value) {
        ExpectMember(name);
        (*this)(name, value);
    }

private:
    static bool IsPresent(const auto&) { return true; }

    template <class T>
    static bool IsPresent(const std::optional<T>& value) {
        return value.has_value();
    }

    void ExpectMember(std::string_view name) const;

    Json* target_ = nullptr;
    const Json* source_ = nullptr;
    JsonReading* reading_ = nullptr;
};

template <class T>
Json ToJson(const T& value) {
    return JsonCodec<T>::Write(value);
}

/// Throws a FormatError that names `what` was being read and the member at fault.
template <class T>
T FromJson(const Json& json, JsonNames names = JsonNames::Exact, std::string_view what = "JSON") {
    T value{};
    JsonReading reading(names);
    try {
        JsonCodec<T>::Read(json, value, reading);
    } catch (const FormatError& error) {
        reading.Rethrow(what, error);
    }
    return value;
}

/// Compact, with the members in the order of their list.
template <class T>
std::string WriteJson(const T& value) {
    return ToJson(value).Dump();
}

template <class T>
T ReadJson(std::string_view text, JsonNames names = JsonNames::Exact, std::string_view what = "JSON") {
    return FromJson<T>(Json::Parse(text, what), names, what);
}

/// For callers to whom malformed text is the same as none.
template <class T>
std::optional<T> TryReadJson(std::string_view text, JsonNames names = JsonNames::Exact) {
    try {
        return ReadJson<T>(text, names);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

template <class T>
    requires requires(T record, JsonMembers members) { record.Members(members); }
struct JsonCodec<T> {
    static Json Write(const T& record) {
        Json object = Json::Object();
        JsonMembers members(object);
        const_cast<T&>(record).Members(members);  // The one list serves both ways; this way it only reads.
        return object;
    }

    static void Read(const Json& json, T& record, JsonReading& reading) {
        JsonMembers members(json, reading);
        record.Members(members);
    }
};

template <>
struct JsonCodec<Json> {
    static Json Write(const Json& value) { return value; }
    static void Read(const Json& json, Json& value, JsonReading&) { value = json; }
};

template <>
struct JsonCodec<std::string> {
    static Json Write(const std::string& text) { return text; }
    static void Read(const Json& json, std::string& text, JsonReading&) { text = json.AsText(); }
};

template <>
struct JsonCodec<double> {
    static Json Write(double value) { return value; }
    static void Read(const Json& json, double& value, JsonReading&) { value = json.AsReal(); }
};

template <>
struct JsonCodec<float> {
    static Json Write(float value);
    static void Read(const Json& json, float& value, JsonReading&);
};

template <std::integral T>
struct JsonCodec<T> {
    static Json Write(T value) { return value; }

    static void Read(const Json& json, T& value, JsonReading&) {
        if constexpr (std::same_as<T, bool>) {
            value = json.AsBool();
        } else if constexpr (std::same_as<T, uint64_t>) {
            value = json.AsUnsigned();
        } else {
            if (!std::in_range<T>(json.AsInteger())) throw FormatError("{} is out of range", json.AsInteger());
            value = static_cast<T>(json.AsInteger());
        }
    }
};

template <class T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    using Number = std::underlying_type_t<T>;

    static Json Write(T value) { return static_cast<Number>(value); }

    static void Read(const Json& json, T& value, JsonReading& reading) {
        if (json.IsText()) {
            const std::optional<T> named = ParseEnum<T>(json.AsText());
            if (!named) throw FormatError("\"{}\" is not a known value", json.AsText());
            value = *named;
        } else {
            Number number{};
            JsonCodec<Number>::Read(json, number, reading);
            value = static_cast<T>(number);
        }
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }

    static void Read(const Json& json, std::optional<T>& value, JsonReading& reading) {
        if (json.IsNull()) return;
        value = T{};
        JsonCodec<T>::Read(json, *value, reading);
    }
};

namespace detail {

template <class List>
struct JsonListCodec {
    static Json Write(const List& list) {
        Json array = Json::Array();
        for (const auto& item : list) array.Add(ToJson<typename List::value_type>(item));
        return array;
    }

    static void Read(const Json& json, List& list, JsonReading& reading) {
        const std::vector<Json>& items = json.Items();
        if constexpr (requires { list.resize(0); }) list.resize(items.size());
        if (items.size() != list.size()) throw FormatError("expected {} items, found {}", list.size(), items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            typename List::value_type item{};
            reading.ReadItem(i, items[i], item);
            list[i] = std::move(item);
        }
    }
};

template <class Map, class T>
struct JsonMapCodec {
    static Json Write(const Map& map) {
        Json object = Json::Object();
        for (const auto& [name, value] : map) object.Set(name, ToJson(value));
        return object;
    }

    static void Read(const Json& json, Map& map, JsonReading& reading) {
        map.clear();
        for (const JsonMember& member : json.Members()) {
            T value{};
            reading.ReadMember(member.name, member.value, value);
            // Of two members with one name, the last counts, as it does in a record.
            if constexpr (requires { map.insert_or_assign(member.name, std::move(value)); }) {
                map.insert_or_assign(member.name, std::move(value));
            } else {
                map.emplace_back(member.name, std::move(value));
            }
        }
    }
};

}  // namespace detail

template <class T>
struct JsonCodec<std::vector<T>> : detail::JsonListCodec<std::vector<T>> {};

template <class T, size_t Size>
struct JsonCodec<std::array<T, Size>> : detail::JsonListCodec<std::array<T, Size>> {};

template <class T, class Less>
struct JsonCodec<std::map<std::string, T, Less>> : detail::JsonMapCodec<std::map<std::string, T, Less>, T> {};

template <class T>
struct JsonCodec<OrderedMap<T>> : detail::JsonMapCodec<OrderedMap<T>, T> {};

}  // namespace fizzwick

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace fizzwick::inline Brackwen::inline Framework {

/// One entry of the save store: a text under a key, with typed views of it.
class Pair {
public:
    /// A number is kept as decimal text, and a bool as "1" or "0".
    template <class T = int>
    explicit Pair(std::string key, const T& value = 0) : Key(std::move(key)), value_(TextOf(value)) {}

    const std::string& Value() const { return value_; }

    /// Also puts the pair into the store, once there is one.
    void SetValue(std::string value);

    /// A text that is no such number gives a warning and 0. The Pos forms are never negative.
    int Int() const;
    int64_t Int64() const;
    float Float() const;
    int PosInt() const { return std::max(Int(), 0); }
    float PosFloat() const { return std::max(Float(), 0.0f); }
    bool IsInt() const;

    /// True for anything but "0" and "false".
    bool Bool() const;

    bool operator==(const Pair&) const = default;

    std::string Key;

private:
    static std::string TextOf(bool value) { return value ? "1" : "0"; }
    static std::string TextOf(const auto& value) { return fmt::to_string(value); }

    std::string value_;
};

/// Pairs with different keys, the one set last at the end.
struct PairCollection {
    /// A missing key holds "0".
    Pair Get(std::string_view key) const;
    bool CheckItem(std::string_view key) const;
    void Add(Pair pair);
    bool Remove(std::string_view key);

    /// Adds 1 to a whole number, up to the largest that there is. Any other text stays, and gives 0.
    int Increase(std::string_view key);

    std::vector<Pair> Items;
};

}  // namespace fizzwick::inline Brackwen::inline Framework

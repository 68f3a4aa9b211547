#pragma once

#include "framework/save/base_management.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// The local save store: texts by key, in the file "gamedata" of the player's data folder, which is read on first use.
///
///     DataManagement::Instance()->Set("wins", 3);
///     const int wins = DataManagement::Instance()->Get("wins").Int();
class DataManagement : public Singleton<DataManagement>, public BaseManagement {
public:
    DataManagement();

    Pair Set(const Pair& pair);
    Pair Set(const std::string& key, const auto& value) { return Set(Pair(key, value)); }

    /// A missing key is not added.
    template <class T = int>
    Pair Get(const std::string& key, const T& defaultValue = 0) const {
        return CheckItem(key) ? collection_.Get(key) : Pair(key, defaultValue);
    }

    bool CheckItem(std::string_view key) const { return collection_.CheckItem(key); }
    int Increase(std::string_view key);
    void Remove(std::string_view key);
};

}  // namespace fizzwick::inline Brackwen::inline Framework

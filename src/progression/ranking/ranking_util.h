#pragma once

#include <algorithm>
#include <vector>

namespace fizzwick {

struct RankingUtil {
    /// The tier of that many ranking points. 0 is unranked.
    static int FindCurrentRank(int currentRankingPoints);
};

/// The items of a list that lie within `spread` places of an index.
struct ListExtensions {
    /// Shorter near the list's ends.
    template <class T>
    static std::vector<T> GetAround(const std::vector<T>& list, int index, int spread) {
        const int size = static_cast<int>(list.size());
        const int first = std::clamp(index - spread, 0, size);
        return {list.begin() + first, list.begin() + std::clamp(index + spread + 1, first, size)};
    }

    /// Filled up with empty items, so that `index` is always in the middle.
    template <class T>
    static std::vector<T> GetAroundWithDefault(const std::vector<T>& list, int index, int spread) {
        const int length = 2 * spread + 1;
        std::vector<T> window = GetAround(list, index, spread);
        window.insert(window.begin(), std::clamp(spread - index, 0, length), T{});
        window.resize(length);
        return window;
    }
};

}  // namespace fizzwick

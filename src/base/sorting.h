#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace fizzwick {

/// Sorts by rising `key(item)`, keeping equals in their order. It stands in for std::stable_sort, which does not
/// compile without warnings in Clang 19 on GCC 12's library.
template <class T, class Key>
void StableSortBy(std::vector<T>& items, Key key) {
    std::vector<std::pair<std::decay_t<std::invoke_result_t<Key, const T&>>, size_t>> places;
    places.reserve(items.size());
    for (const T& item : items) places.emplace_back(std::invoke(key, item), places.size());
    std::sort(places.begin(), places.end());

    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (const auto& place : places) sorted.push_back(std::move(items[place.second]));
    items = std::move(sorted);
}

}  // namespace fizzwick

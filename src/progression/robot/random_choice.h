#pragma once

#include <vector>

#include "engine/scene.h"

namespace fizzwick {

/// One of the choices that are `allowed`, drawn from the shared generator; `fallback` if none is.
template <class T, class Test>
T RandomChoice(std::vector<T> choices, Test allowed, const T& fallback) {
    std::erase_if(choices, [&](const T& choice) { return !allowed(choice); });
    if (choices.empty()) return fallback;
    return choices[static_cast<size_t>(Random::Shared().Range(0, static_cast<int>(choices.size())))];
}

}  // namespace fizzwick

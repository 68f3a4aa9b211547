#pragma once

#include <source_location>
#include <span>
#include <string>

#include "base/log.h"

namespace fizzwick::Util {

/// Checks for a developer's quick try: each logs whether the two are the same, named by the function that asked.
struct QuickTests {
    static bool CompareToStrings(const auto& expected, const auto& real,
                                 std::source_location caller = std::source_location::current()) {
        return Report(fmt::format("{}", expected) == fmt::format("{}", real), caller);
    }

    template <class T>
    static bool CompareArrays(std::span<const T> a1, std::span<const T> a2,
                              std::source_location caller = std::source_location::current()) {
        return Report(std::ranges::equal(a1, a2), caller);
    }

    static bool CompareObjects(const auto& o1, const auto& o2,
                               std::source_location caller = std::source_location::current()) {
        return Report(o1 == o2, caller);
    }

private:
    static bool Report(bool same, const std::source_location& caller);
};

}  // namespace fizzwick::Util

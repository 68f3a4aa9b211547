/*
 * All three comparisons end in Report, which logs one line, green for the same and red for
 * different, and returns the outcome unchanged.
 */
#include "debug/test_scenes/quick_tests.h"

#include "framework/core/print.h"

namespace fizzwick::Util {
namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};

}  // namespace

bool QuickTests::Report(bool same, const std::source_location& caller) {
    const std::string message =
        fmt::format("[TESTING] {}{}", caller.function_name(), same ? " is the same" : " are DIFFERENT");
    Print::Log(message, same ? kGreen : kRed);
    return same;
}

}  // namespace fizzwick::Util

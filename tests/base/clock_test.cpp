/*
 * Checks that setting a ManualClock's date changes Now() but not Elapsed(): 5 s and 2 s remain 7
 * s.
 */
#include "base/clock.h"

#include <gtest/gtest.h>

namespace fizzwick {
namespace {

using namespace std::chrono_literals;

TEST(ManualClock, SettingTheDateLetsNoTimePass) {
    ManualClock clock;
    clock.Advance(5s);
    clock.SetNow(UtcTime(1h));
    clock.Advance(2s);

    EXPECT_EQ(clock.Elapsed(), 7s);
    EXPECT_EQ(clock.Now(), UtcTime(1h + 2s));
}

}  // namespace
}  // namespace fizzwick

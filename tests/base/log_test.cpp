/*
 * Checks that a LogCapture holds what is logged during its life, from other threads too.
 */
#include "base/log.h"

#include <thread>

#include <gmock/gmock.h>

namespace fizzwick {
namespace {

TEST(Log, ACaptureHoldsWhatAnyThreadLogsWhileItLives) {
    LogInfo("before");
    const LogCapture log;
    LogInfo("{} robots", 4);
    // Joined at once, so the line is in before the checks.
    std::jthread([] { LogError("{}", "a {brace}"); }).join();

    EXPECT_THAT(log.Texts(), testing::ElementsAre("4 robots", "a {brace}"));
    EXPECT_THAT(log.Errors(), testing::ElementsAre("a {brace}"));
}

}  // namespace
}  // namespace fizzwick

/*
 * Checks that RunReportingEscapes turns an escaped exception into an exit code and a line on
 * stderr.
 */
#include "base/process.h"

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace fizzwick {
namespace {

TEST(Process, WhatEscapesTheBodyIsReportedAsAFailure) {
    struct Case {
        std::function<int()> body;
        int code;
        std::string report;
    };
    // A returned code passes through and prints nothing. The thrown 7 is no std::exception and has
    // no text, hence "unknown error".
    const Case cases[] = {
        {[] { return 3; }, 3, ""},
        {[]() -> int { throw std::runtime_error("the log cannot be opened"); }, EXIT_FAILURE,
         "fizzwick: the log cannot be opened\n"},
        {[]() -> int { throw 7; }, EXIT_FAILURE, "fizzwick: unknown error\n"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunReportingEscapes("fizzwick", c.body), c.code);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.report);
    }
}

}  // namespace
}  // namespace fizzwick

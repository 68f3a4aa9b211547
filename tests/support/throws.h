/*
 * Builds a matcher for a callable that throws a `Failure` whose message contains `part`.
 */
#pragma once

#include <gmock/gmock.h>

#include "base/error.h"

namespace fizzwick {

/// `EXPECT_THAT([&] { ... }, FailsSaying("at byte 4"))`
template <class Failure = Error>
auto FailsSaying(const std::string& part) {
    return testing::ThrowsMessage<Failure>(testing::HasSubstr(part));
}

}  // namespace fizzwick

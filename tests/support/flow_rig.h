#pragma once

// What the tests of the game's flows share: a world that writes down what its flow asks of it, and a clock that the
// test moves by hand.

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fizzwick {

/// What a flow asked of its world, in order.
struct CallLog {
    std::vector<std::string> calls;

    void Call(std::string call) { calls.push_back(std::move(call)); }
    bool Called(std::string_view call) const { return std::ranges::count(calls, call) > 0; }
    /// What was asked since the last time.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

/// Moves `now` on for `seconds` in frames of a tenth of a second, the flow updated in each.
template <class Flow>
void RunFrames(double& now, Flow& flow, double seconds) {
    for (const double end = now + seconds; now < end - 1e-9;) {
        now += 0.1;
        flow.Update();
    }
}

}  // namespace fizzwick

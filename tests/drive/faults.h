#pragma once

// A bad network between the game and its backend, for the driver: answers that fail or come late.

#include <cstdint>
#include <memory>
#include <random>

#include "base/clock.h"

namespace CLI {
class App;
}

namespace fizzwick {

namespace services {
class BackendTransport;
}

struct FaultOptions {
    /// One answer in this many fails or comes late; none with 0.
    int oneIn = 0;
    /// The same seed makes the same answers fail.
    uint32_t seed = 1;

    bool operator==(const FaultOptions&) const = default;
};

/// What happens to the next answer. It outlives the games that it is used for, so that a run with restarts repeats.
class FaultPlan {
public:
    enum class Fault {
        None,
        /// The call never reaches the server.
        Unreachable,
        /// Something in between answers with an error page of its own.
        Gateway,
        /// The server does what was asked, and its answer is lost.
        Lost,
        /// The answer comes, seconds later, and those after it wait behind it.
        Late,
    };

    void Set(const FaultOptions& options);
    const FaultOptions& Options() const { return options_; }

    Fault Next();
    /// How late a late answer is.
    Duration Delay();
    /// The faults made so far.
    int Made() const { return made_; }

private:
    std::size_t Below(std::size_t limit) { return random_() % limit; }

    FaultOptions options_;
    std::mt19937 random_{options_.seed};
    int made_ = 0;
};

/// Lets the plan have its way with the answers that come through `transport`, on the time of `clock`.
std::unique_ptr<services::BackendTransport> MakeFaultyTransport(std::unique_ptr<services::BackendTransport> transport,
                                                                const Clock& clock, FaultPlan& plan);

/// `--faults N` and `--fault-seed SEED`.
void AddFaultOptions(CLI::App& parser, FaultOptions& faults);

}  // namespace fizzwick

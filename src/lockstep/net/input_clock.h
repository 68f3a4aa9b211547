#pragma once

#include <deque>
#include <optional>

#include "base/clock.h"

namespace fizzwick::lockstep {

/// Tells a client what the relay's clock will read when a message sent now arrives there. It learns this from the
/// relay's echoes of its stamps, so it follows latency, jitter and drift alike, and it changes pace rather than jump.
class InputClock {
public:
    void Advance(Duration elapsed);

    uint16_t Stamp() const;
    void AddEcho(uint16_t stamp, Duration arrival);

    /// None until the first echo.
    std::optional<Duration> Arrival() const;

private:
    Duration WantedOffset() const;

    Duration local_{};
    Duration frameTime_{};
    Duration offset_{};
    std::deque<Duration> samples_;
    uint16_t lastEcho_ = 0;
};

}  // namespace fizzwick::lockstep

#pragma once

#include <algorithm>

#include "base/clock.h"

namespace fizzwick::server {

/// How much a peer may still send: it grows at a steady rate, up to a most that can be spent in one burst.
class Allowance {
public:
    struct Rate {
        double perSecond;
        double most;
    };

    Allowance(Rate rate, Duration now) : rate_(rate), left_(rate.most), updated_(now) {}

    /// False once more has been spent than was allowed.
    bool Spend(size_t amount, Duration now) {
        left_ = std::min(rate_.most, left_ + rate_.perSecond * ToSeconds(now - updated_));
        left_ -= static_cast<double>(amount);
        updated_ = now;
        return left_ >= 0;
    }

    /// Whether it has grown back to its most.
    bool Full(Duration now) const { return left_ + rate_.perSecond * ToSeconds(now - updated_) >= rate_.most; }

private:
    Rate rate_;
    double left_;
    Duration updated_;
};

}  // namespace fizzwick::server

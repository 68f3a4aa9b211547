#pragma once

#include <map>
#include <mutex>
#include <string>

#include "base/clock.h"

namespace fizzwick::server {

/// Slows down guessing. After a few free failures, each further one doubles the wait before the next attempt. Safe on
/// any thread.
class LoginThrottle {
public:
    explicit LoginThrottle(const Clock& clock) : clock_(clock) {}

    /// Counts an attempt as failed from its start, so that many at once gain nothing. Throws a Refusal while the
    /// address, or the account if one is named, has to wait.
    void Begin(std::string_view address, std::string_view account = {});

    /// Takes that attempt back. The address's other failures stand: signing in to one's own account does not clear them.
    void Succeed(std::string_view address, std::string_view account = {});

private:
    struct Failures {
        int count = 0;
        Duration last{};
    };
    using Table = std::map<std::string, Failures, std::less<>>;

    void Forget();
    void ExpectTurn(const Table& table, std::string_view key, int freeFailures) const;

    const Clock& clock_;
    std::mutex mutex_;
    Table byAddress_;
    Table byAccount_;
    Duration lastSweep_{};
};

}  // namespace fizzwick::server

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

    /// Throws a Refusal while the address, or the account if one is named, has to wait. Against the account the attempt
    /// counts as failed from its start, so that many at once gain nothing.
    void Begin(std::string_view address, std::string_view account = {});

    /// No success takes this back: a guesser could always sign in to an account of their own in between.
    void Fail(std::string_view address);

    void Succeed(std::string_view account);

private:
    struct Failures {
        int count = 0;
        Duration last{};
    };
    using Table = std::map<std::string, Failures, std::less<>>;

    void Count(Table& table, std::string_view key);
    void Forget();
    void ExpectTurn(const Table& table, std::string_view key, int freeFailures) const;

    const Clock& clock_;
    std::mutex mutex_;
    Table byAddress_;
    Table byAccount_;
    Duration lastSweep_{};
};

}  // namespace fizzwick::server

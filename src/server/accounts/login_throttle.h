#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "base/clock.h"

namespace fizzwick::server {

/// Slows down guessing. After a few free failures, each further one doubles the wait before the next attempt, from the
/// address that failed and against the account that it failed on. An address that has not failed on the account may
/// still try it while it waits, so that whoever fails on it now and then cannot keep its owner out; once it fails, it
/// waits too. Beyond so many addresses failing on an account every newcomer waits as well, but not the few from which
/// the account last signed in, so that guesses from everywhere keep its owner out only where it has never been. Only
/// failures count: the password hashing lets an account have only a few attempts under way at once. Safe on any
/// thread.
class LoginThrottle {
public:
    explicit LoginThrottle(const Clock& clock) : clock_(clock) {}

    /// Throws a Refusal while the address, or the account if one is named, has to wait.
    void Begin(std::string_view address, std::string_view account = {});

    /// No success takes back the address's failures: a guesser could always sign in to an account of their own in
    /// between.
    void Fail(std::string_view address, std::string_view account = {});

    /// The address is the account's own from now on, and what it failed on the account is forgiven. What others
    /// failed on it still counts.
    void Succeed(std::string_view address, std::string_view account);

private:
    struct Failures {
        int count = 0;
        Duration last{};
        /// For an account: the addresses that failed on it.
        std::set<std::string, std::less<>> from;
    };
    using Table = std::map<std::string, Failures, std::less<>>;

    Failures& Count(Table& table, std::string_view key);
    void Forget();
    void ExpectTurn(const Failures& failures, int freeFailures) const;
    bool IsHome(std::string_view address, std::string_view account) const;

    const Clock& clock_;
    std::mutex mutex_;
    Table byAddress_;
    Table byAccount_;
    /// For each account, the addresses from which it last signed in, the latest first.
    std::map<std::string, std::vector<std::string>, std::less<>> homes_;
    Duration lastSweep_{};
};

}  // namespace fizzwick::server

#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "base/crypto.h"
#include "server/accounts/turnstile.h"

namespace fizzwick::server {

/// How many passwords are hashed at once, and how many more may wait. Each hash takes 32 MB and a core.
struct HashingLimits {
    /// All cores but one, which the matches keep.
    static size_t DefaultAtOnce();

    size_t atOnce = DefaultAtOnce();
    /// Fewer than the HTTP front's workers, so that logins never take all of them.
    size_t waiting = 32;
};

/// Hashes passwords with scrypt. That is slow on purpose, so never call it inside a transaction. Safe on any thread.
/// Beyond its limits it throws a Refusal, so that a crowd of logins gets a quick answer and nobody waits without end.
/// Each hash is for somebody: the addresses take turns, so that a crowd from one of them cannot take all the hashing,
/// and an account may only have a few hashed at once.
class PasswordHasher {
public:
    PasswordHasher(ScryptCost cost, HashingLimits limits);

    /// "scrypt$N$r$p$salt$hash". It carries its cost, so that the cost can be raised for new passwords.
    std::string Hash(std::string_view password, Turnstile::Visitor visitor);

    bool Matches(std::string_view password, std::string_view stored, Turnstile::Visitor visitor);

    /// Takes as long as Matches on a password that this hasher made, so that the time of a login tells nobody whether
    /// its account exists.
    void MatchNone(std::string_view password, Turnstile::Visitor visitor);

private:
    Bytes Derive(std::string_view password, ByteView salt, ScryptCost cost, Turnstile::Visitor visitor);

    const ScryptCost cost_;
    Turnstile turnstile_;
    /// Made at the first need, which most servers inside a game never have.
    std::once_flag unmatchedMade_;
    std::string unmatched_;
};

}  // namespace fizzwick::server

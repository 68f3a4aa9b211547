#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "base/crypto.h"

namespace fizzwick::server {

/// Hashes passwords with scrypt. That is slow on purpose, so never call it inside a transaction. Safe on any thread.
class PasswordHasher {
public:
    explicit PasswordHasher(ScryptCost cost) : cost_(cost) {}

    /// "scrypt$N$r$p$salt$hash". It carries its cost, so that the cost can be raised for new passwords.
    std::string Hash(std::string_view password);

    bool Matches(std::string_view password, std::string_view stored);

private:
    Bytes Derive(std::string_view password, ByteView salt, ScryptCost cost);

    const ScryptCost cost_;
    // One at a time: each takes 32 MB and a core, which a crowd of logins must not take from the matches.
    std::mutex mutex_;
};

}  // namespace fizzwick::server

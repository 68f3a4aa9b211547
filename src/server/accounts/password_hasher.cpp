/*
 * Turns passwords into salted scrypt strings and checks them against stored ones, with each
 * derivation passing through Derive, which waits for a turn at the turnstile first.
 */
#include "server/accounts/password_hasher.h"

#include <algorithm>
#include <thread>

#include "base/error.h"
#include "base/text.h"
#include "server/backend/refusal.h"

namespace fizzwick::server {

size_t HashingLimits::DefaultAtOnce() {
    // The core count may be reported as 0 when unknown; taking at least 2 still leaves one hash at
    // a time. Eight cores give 7.
    return std::max(std::thread::hardware_concurrency(), 2U) - 1;
}

PasswordHasher::PasswordHasher(ScryptCost cost, HashingLimits limits)
    : cost_(cost), turnstile_({.atOnce = limits.atOnce, .waiting = limits.waiting}) {}

std::string PasswordHasher::Hash(std::string_view password, Turnstile::Visitor visitor) {
    const Bytes salt = RandomBytes(16);
    return fmt::format("scrypt${}${}${}${}${}", cost_.n, cost_.r, cost_.p, ToHex(salt),
                       ToHex(Derive(password, salt, cost_, visitor)));
}

bool PasswordHasher::Matches(std::string_view password, std::string_view stored, Turnstile::Visitor visitor) {
    const std::vector<std::string_view> fields = Split(stored, '$');
    if (fields.size() != 6 || fields[0] != "scrypt") throw Error("a stored password hash is damaged");
    // The cost comes from the stored string, not from `cost_`, so older passwords still match
    // after the cost is raised.
    const auto number = [&](size_t field) { return ParseNumber<uint64_t>(fields[field]).value(); };
    return SecretsEqual(Derive(password, FromHex(fields[4]), {number(1), number(2), number(3)}, visitor),
                        FromHex(fields[5]));
}

void PasswordHasher::MatchNone(std::string_view password, Turnstile::Visitor visitor) {
    // If Hash throws, the flag stays unset and the next call tries again.
    std::call_once(unmatchedMade_, [&] { unmatched_ = Hash(RandomToken(), visitor); });
    Matches(password, unmatched_, visitor);
}

Bytes PasswordHasher::Derive(std::string_view password, ByteView salt, ScryptCost cost, Turnstile::Visitor visitor) {
    // The pass is held in a local until Scrypt has returned, so the turn covers the whole
    // derivation.
    const std::optional<Turnstile::Pass> pass = turnstile_.Enter(visitor);
    if (!pass) throw Refusal(ErrorCode::TooManyRequests, "The server is busy. Try again in a moment.");
    return Scrypt(password, salt, cost);
}

}  // namespace fizzwick::server

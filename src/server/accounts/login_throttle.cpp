#include "server/accounts/login_throttle.h"

#include <algorithm>

#include "server/backend/refusal.h"

namespace fizzwick::server {
namespace {

using namespace std::chrono_literals;

constexpr int kFreeFailuresPerAccount = 5;
// Many players may share an address, and the first launch of each begins with a failed login.
constexpr int kFreeFailuresPerAddress = 50;
constexpr int kMaxDoublings = 8;
// A failure is forgiven in each such span, which is longer than the longest wait.
constexpr Duration kForgiveness = 5min;

}  // namespace

void LoginThrottle::Begin(std::string_view address, std::string_view account) {
    const std::lock_guard lock(mutex_);
    Forget();
    ExpectTurn(byAddress_, address, kFreeFailuresPerAddress);
    ExpectTurn(byAccount_, account, kFreeFailuresPerAccount);
    if (!account.empty()) Count(byAccount_, account);
}

void LoginThrottle::Fail(std::string_view address) {
    const std::lock_guard lock(mutex_);
    Count(byAddress_, address);
}

void LoginThrottle::Succeed(std::string_view account) {
    const std::lock_guard lock(mutex_);
    byAccount_.erase(std::string(account));
}

void LoginThrottle::Count(Table& table, std::string_view key) {
    Failures& failures = table[std::string(key)];
    failures = {failures.count + 1, clock_.Elapsed()};
}

void LoginThrottle::Forget() {
    const auto forgiven = static_cast<int>((clock_.Elapsed() - lastSweep_) / kForgiveness);
    if (forgiven == 0) return;
    lastSweep_ += forgiven * kForgiveness;
    for (Table* table : {&byAddress_, &byAccount_}) {
        for (auto& [key, failures] : *table) failures.count -= forgiven;
        std::erase_if(*table, [](const auto& entry) { return entry.second.count <= 0; });
    }
}

void LoginThrottle::ExpectTurn(const Table& table, std::string_view key, int freeFailures) const {
    const auto found = table.find(key);
    if (found == table.end() || found->second.count < freeFailures) return;
    const Duration wait = 1s * (1 << std::min(found->second.count - freeFailures, kMaxDoublings));
    const Duration left = found->second.last + wait - clock_.Elapsed();
    if (left <= 0s) return;
    throw Refusal(ErrorCode::TooManyRequests, "Too many failed attempts. Try again in {} s.",
                  std::chrono::ceil<std::chrono::seconds>(left).count());
}

}  // namespace fizzwick::server

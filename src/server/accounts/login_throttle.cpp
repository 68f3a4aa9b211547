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
// Beyond so many addresses failing on one account, all of them wait, newcomers too, so that a guesser with many
// addresses gets no more than a few tries from each, and the table stays small.
constexpr size_t kMostAddressesPerAccount = 64;
// A player may sign in from home, from work and from a phone.
constexpr size_t kHomesPerAccount = 4;

}  // namespace

void LoginThrottle::Begin(std::string_view address, std::string_view account) {
    const std::lock_guard lock(mutex_);
    Forget();
    if (const auto found = byAddress_.find(address); found != byAddress_.end()) {
        ExpectTurn(found->second, kFreeFailuresPerAddress);
    }
    if (const auto found = byAccount_.find(account); found != byAccount_.end()) {
        const Failures& failures = found->second;
        if (failures.from.contains(address) ||
            (failures.from.size() >= kMostAddressesPerAccount && !IsHome(address, account))) {
            ExpectTurn(failures, kFreeFailuresPerAccount);
        }
    }
}

bool LoginThrottle::IsHome(std::string_view address, std::string_view account) const {
    const auto found = homes_.find(account);
    return found != homes_.end() && std::ranges::find(found->second, address) != found->second.end();
}

void LoginThrottle::Fail(std::string_view address, std::string_view account) {
    const std::lock_guard lock(mutex_);
    Count(byAddress_, address);
    if (account.empty()) return;
    Failures& failures = Count(byAccount_, account);
    // A home that fails is held to its wait even once the table is full, or it could guess on for ever.
    if (failures.from.size() < kMostAddressesPerAccount || IsHome(address, account)) failures.from.emplace(address);
}

void LoginThrottle::Succeed(std::string_view address, std::string_view account) {
    const std::lock_guard lock(mutex_);
    std::vector<std::string>& homes = homes_[std::string(account)];
    std::erase(homes, address);
    homes.insert(homes.begin(), std::string(address));
    if (homes.size() > kHomesPerAccount) homes.pop_back();
    if (const auto found = byAccount_.find(account); found != byAccount_.end()) {
        if (const auto failed = found->second.from.find(address); failed != found->second.from.end()) {
            found->second.from.erase(failed);
        }
    }
}

LoginThrottle::Failures& LoginThrottle::Count(Table& table, std::string_view key) {
    Failures& failures = table.try_emplace(std::string(key)).first->second;
    ++failures.count;
    failures.last = clock_.Elapsed();
    return failures;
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

void LoginThrottle::ExpectTurn(const Failures& failures, int freeFailures) const {
    if (failures.count < freeFailures) return;
    const Duration wait = 1s * (1 << std::min(failures.count - freeFailures, kMaxDoublings));
    const Duration left = failures.last + wait - clock_.Elapsed();
    if (left <= 0s) return;
    throw Refusal(ErrorCode::TooManyRequests, "Too many failed attempts. Try again in {} s.",
                  std::chrono::ceil<std::chrono::seconds>(left).count());
}

}  // namespace fizzwick::server

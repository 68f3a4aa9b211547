#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "server/gateway/allowance.h"

namespace fizzwick::server {

/// An allowance for each address, for what costs the server something that lasts, such as a new account. Safe on any
/// thread.
class AddressQuota {
public:
    AddressQuota(const Clock& clock, Allowance::Rate rate) : clock_(clock), rate_(rate) {}

    /// False once the address has used up its share for now.
    bool Spend(std::string_view address) {
        const std::lock_guard lock(mutex_);
        const Duration now = clock_.Elapsed();
        // An allowance that has grown back to its most is the same as none, so it need not be kept.
        if (now - swept_ > std::chrono::minutes(10)) {
            std::erase_if(allowances_, [&](auto& entry) { return entry.second.Full(now); });
            swept_ = now;
        }
        return allowances_.try_emplace(std::string(address), rate_, now).first->second.Spend(1, now);
    }

private:
    const Clock& clock_;
    const Allowance::Rate rate_;
    std::mutex mutex_;
    std::map<std::string, Allowance, std::less<>> allowances_;
    Duration swept_{};
};

}  // namespace fizzwick::server

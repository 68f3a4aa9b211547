#include "server/accounts/access_tokens.h"

#include "base/crypto.h"

namespace fizzwick::server {

std::string AccessTokens::Issue(std::string playerId) {
    std::string token = RandomToken(16);
    const std::lock_guard lock(mutex_);
    DropExpired();
    hashByExpiry_.emplace_back(clock_.Elapsed() + kLifetime, Sha256Hex(token));
    playerByHash_.emplace(hashByExpiry_.back().second, std::move(playerId));
    return token;
}

std::optional<std::string> AccessTokens::Redeem(std::string_view token) {
    const std::lock_guard lock(mutex_);
    DropExpired();
    auto entry = playerByHash_.extract(Sha256Hex(token));
    if (!entry) return std::nullopt;
    return std::move(entry.mapped());
}

void AccessTokens::DropExpired() {
    while (!hashByExpiry_.empty() && hashByExpiry_.front().first <= clock_.Elapsed()) {
        playerByHash_.erase(hashByExpiry_.front().second);
        hashByExpiry_.pop_front();
    }
}

}  // namespace fizzwick::server

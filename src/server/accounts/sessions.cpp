/*
 * Issues session tickets and checks them. The client gets the ticket itself, while the table holds
 * only its hash, so both functions hash it before they touch its row. Using a ticket pushes its
 * expiry forward, which also decides which sessions OpenSession drops first.
 */
#include "server/accounts/sessions.h"

#include "server/backend/refusal.h"

namespace fizzwick::server {
namespace {

constexpr int kMaxSessionsPerPlayer = 16;
// Renewing at every call would make every read a write.
constexpr std::chrono::seconds kRenewalStep = std::chrono::hours(1);

}  // namespace

services::LoginResult OpenSession(World& world, const std::string& playerId,
                                  const std::optional<std::string>& identityHash) {
    const std::string ticket = RandomToken();
    world.store.Run("DELETE FROM sessions WHERE expires <= ?", {world.Now()});
    world.store.Run("INSERT INTO sessions VALUES (?, ?, ?, ?)",
                    {Sha256Hex(ticket), playerId, identityHash, world.Now() + kSessionLifetime.count()});
    // Keeps the 16 that expire last; LIMIT -1 sets no limit, so the offset skips those and the
    // rest go.
    world.store.Run(
        "DELETE FROM sessions WHERE rowid IN "
        "(SELECT rowid FROM sessions WHERE player = ? ORDER BY expires DESC, rowid DESC LIMIT -1 OFFSET ?)",
        {playerId, kMaxSessionsPerPlayer});
    return {.PlayFabId = playerId, .SessionTicket = ticket};
}

std::string Authenticate(World& world, std::string_view ticket) {
    const std::string hash = Sha256Hex(ticket);
    const std::optional<Row> session = world.store.QueryOne(
        "SELECT player, expires FROM sessions WHERE hash = ? AND expires > ?", {hash, world.Now()});
    if (!session) throw Refusal(ErrorCode::NotSignedIn, "You are not signed in, or your session has expired.");
    const UnixTime renewed = world.Now() + kSessionLifetime.count();
    // The difference is the time since the last renewal: 1800 seconds after it nothing is written,
    // 7200 seconds after it the expiry moves.
    if (renewed - session->Integer(1) >= kRenewalStep.count()) {
        world.store.Run("UPDATE sessions SET expires = ? WHERE hash = ?", {renewed, hash});
    }
    return session->Text(0);
}

void ExpectTitle(const World& world, std::string_view titleId) {
    if (!titleId.empty() && titleId != world.options.titleId) {
        throw Refusal(ErrorCode::Forbidden, "This server is for another title.");
    }
}

}  // namespace fizzwick::server

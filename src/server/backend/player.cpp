/*
 * Stores a player's key-value data and tags as rows, with each statement bound to `id`. The
 * developer mark is itself such a row, so it goes through Read and Write as well.
 */
#include "server/backend/player.h"

namespace fizzwick::server {
namespace {

constexpr std::string_view kDeveloperKey = "dev";

}  // namespace

// Members are initialised in declared order, so `world` must stay declared before `store`,
// `content` and `now`, which are read through it.
Player::Player(World& inWorld, std::string playerId)
    : world(inWorld), store(world.store), content(world.content), id(std::move(playerId)), now(world.Now()) {}

std::optional<std::string> Player::Read(DataArea area, std::string_view key) const {
    const std::optional<Row> row = store.QueryOne(
        "SELECT value FROM player_data WHERE player = ? AND area = ? AND key = ?", {id, static_cast<int>(area), key});
    return row ? std::optional(row->Text(0)) : std::nullopt;
}

// Inserts or updates in one statement, and leaves a row alone when value and flag are unchanged.
// Omitting `isPublic` makes a public row private again.
void Player::Write(DataArea area, std::string_view key, std::string_view value, bool isPublic) {
    store.Run(
        "INSERT INTO player_data VALUES (?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT DO UPDATE SET value = ?4, public = ?5 WHERE value != ?4 OR public != ?5",
        {id, static_cast<int>(area), key, value, isPublic});
}

bool Player::HasTag(std::string_view tag) const {
    return store.QueryOne("SELECT 1 FROM tags WHERE player = ? AND tag = ?", {id, tag}).has_value();
}

void Player::SetTag(std::string_view tag, bool present) {
    if (present) {
        store.Run("INSERT OR IGNORE INTO tags VALUES (?, ?)", {id, tag});
    } else {
        store.Run("DELETE FROM tags WHERE player = ? AND tag = ?", {id, tag});
    }
}

// Only the row's presence counts: a stored "0" would also make a developer.
bool Player::IsDeveloper() const {
    return Read(DataArea::ReadOnly, kDeveloperKey).has_value();
}

void Player::MakeDeveloper() {
    Write(DataArea::ReadOnly, kDeveloperKey, "1");
}

}  // namespace fizzwick::server

/*
 * Holds the database's schema as SQL scripts, one per version, which the store runs in order when
 * it opens a file that lacks some of them. The first script builds the tables of players and what
 * hangs on them; the later ones refer to, extend or replace those tables, so each relies on the
 * ones before it. The store runs the missing scripts and writes the new version number in a single
 * transaction, so a script must not begin or commit one of its own. STRICT makes SQLite refuse a
 * value that does not fit its column's type.
 */
#include "server/store/schema.h"

namespace fizzwick::server {
namespace {

// Times are Unix seconds. Device identities, tickets and recovery codes are kept only as SHA-256.
constexpr const char* kPlayers = R"(
    CREATE TABLE players (
        id            TEXT PRIMARY KEY,
        created       INTEGER NOT NULL,
        display_name  TEXT UNIQUE COLLATE NOCASE,
        username      TEXT UNIQUE COLLATE NOCASE,
        email         TEXT UNIQUE COLLATE NOCASE,
        password_hash TEXT,
        contact_email TEXT,
        push_token    TEXT
    ) STRICT;

    CREATE TABLE identities (
        hash   TEXT PRIMARY KEY,
        kind   TEXT NOT NULL,
        player TEXT NOT NULL REFERENCES players
    ) STRICT;
    CREATE INDEX identities_by_player ON identities (player);

    CREATE TABLE sessions (
        hash     TEXT PRIMARY KEY,
        player   TEXT NOT NULL REFERENCES players,
        identity TEXT,
        expires  INTEGER NOT NULL
    ) STRICT;
    CREATE INDEX sessions_by_player ON sessions (player);
    CREATE INDEX sessions_by_expiry ON sessions (expires);

    CREATE TABLE recoveries (
        player TEXT PRIMARY KEY REFERENCES players,
        hash   TEXT NOT NULL UNIQUE,
        issued INTEGER NOT NULL
    ) STRICT;

    CREATE TABLE player_data (
        player TEXT NOT NULL REFERENCES players,
        area   INTEGER NOT NULL,
        key    TEXT NOT NULL,
        value  TEXT NOT NULL,
        public INTEGER NOT NULL,
        PRIMARY KEY (player, area, key)
    ) STRICT;

    CREATE TABLE tags (
        player TEXT NOT NULL REFERENCES players,
        tag    TEXT NOT NULL,
        PRIMARY KEY (player, tag)
    ) STRICT;

    CREATE TABLE balances (
        player   TEXT NOT NULL REFERENCES players,
        currency TEXT NOT NULL,
        amount   INTEGER NOT NULL CHECK (amount >= 0),
        PRIMARY KEY (player, currency)
    ) STRICT;

    CREATE TABLE items (
        id      INTEGER PRIMARY KEY AUTOINCREMENT,
        player  TEXT NOT NULL REFERENCES players,
        item    TEXT NOT NULL,
        granted INTEGER NOT NULL,
        expires INTEGER
    ) STRICT;
    CREATE INDEX items_by_player ON items (player, item);

    -- `currency` is set by paying, and `granted`, the answer, by confirming.
    CREATE TABLE orders (
        id       TEXT PRIMARY KEY,
        player   TEXT NOT NULL REFERENCES players,
        item     TEXT NOT NULL,
        created  INTEGER NOT NULL,
        currency TEXT,
        granted  TEXT
    ) STRICT;
    CREATE INDEX orders_by_player ON orders (player);

    -- `season` is 0 on the boards that never start over.
    CREATE TABLE statistics (
        player  TEXT NOT NULL REFERENCES players,
        name    TEXT NOT NULL,
        season  INTEGER NOT NULL,
        value   INTEGER NOT NULL CHECK (value > 0),
        reached INTEGER NOT NULL,
        PRIMARY KEY (player, name, season)
    ) STRICT;
    CREATE INDEX leaderboards ON statistics (name, season, value DESC, reached, player);

    -- A friendship is a row in each direction.
    CREATE TABLE friends (
        player TEXT NOT NULL REFERENCES players,
        friend TEXT NOT NULL REFERENCES players,
        PRIMARY KEY (player, friend)
    ) STRICT;

    CREATE TABLE friend_requests (
        sender   TEXT NOT NULL REFERENCES players,
        receiver TEXT NOT NULL REFERENCES players,
        PRIMARY KEY (sender, receiver)
    ) STRICT;
    CREATE INDEX friend_requests_by_receiver ON friend_requests (receiver);
)";

// `tournament_users` gives a player a number, one each by the UNIQUE on `player`, and the tables
// of places and reports refer to that number, not to the player's text id. With foreign keys on, a
// row needs its parent first: the user and the game must be in before a report or a place, and a
// parent still referred to cannot be deleted, as no ON DELETE is given. `match` refers to no
// table, since matches are kept inside the Cup in `state`. The UNIQUE pairs refuse duplicates: a
// second tournament of a series at the same start, or a second report by one user on one game.
constexpr const char* kTournaments = R"(
    CREATE TABLE tournament_users (
        id     INTEGER PRIMARY KEY,
        player TEXT NOT NULL UNIQUE REFERENCES players,
        nick   TEXT NOT NULL
    ) STRICT;

    -- `state` is a Cup.
    CREATE TABLE tournaments (
        id     INTEGER PRIMARY KEY,
        series TEXT NOT NULL,
        start  INTEGER NOT NULL,
        ended  INTEGER NOT NULL,
        state  TEXT NOT NULL,
        UNIQUE (series, start)
    ) STRICT;
    CREATE INDEX tournaments_by_end ON tournaments (ended);

    CREATE TABLE tournament_places (
        user       INTEGER NOT NULL REFERENCES tournament_users,
        tournament INTEGER NOT NULL REFERENCES tournaments,
        season     INTEGER NOT NULL,
        place      INTEGER NOT NULL,
        appeared   INTEGER NOT NULL,
        prizes     TEXT NOT NULL,
        PRIMARY KEY (user, tournament)
    ) STRICT;

    -- `result` and `played` come with the first report.
    CREATE TABLE games (
        id     INTEGER PRIMARY KEY,
        match  INTEGER NOT NULL,
        number INTEGER NOT NULL,
        result TEXT,
        played INTEGER,
        UNIQUE (match, number)
    ) STRICT;

    CREATE TABLE game_reports (
        game   INTEGER NOT NULL REFERENCES games,
        user   INTEGER NOT NULL REFERENCES tournament_users,
        replay TEXT,
        UNIQUE (game, user)
    ) STRICT;

    CREATE TABLE game_places (
        user   INTEGER NOT NULL REFERENCES tournament_users,
        game   INTEGER NOT NULL REFERENCES games,
        season INTEGER NOT NULL,
        place  INTEGER NOT NULL,
        PRIMARY KEY (user, game)
    ) STRICT;
)";

// Names are compared by their folded keys, so that one that only looks like another is taken as well. The server
// fills the keys of the names that were there before.
constexpr const char* kNameKeys = R"(
    ALTER TABLE players ADD COLUMN display_key TEXT;
    ALTER TABLE players ADD COLUMN username_key TEXT;
    CREATE UNIQUE INDEX players_by_display_key ON players (display_key);
    CREATE UNIQUE INDEX players_by_username_key ON players (username_key);
)";

// An account may have a few recovery codes live at once, so that one who asks for another mail voids none of those
// that its owner was sent.
constexpr const char* kRecoveryCodes = R"(
    CREATE TABLE recovery_codes (
        hash   TEXT PRIMARY KEY,
        player TEXT NOT NULL REFERENCES players,
        issued INTEGER NOT NULL
    ) STRICT;
    CREATE INDEX recovery_codes_by_player ON recovery_codes (player, issued);
    INSERT INTO recovery_codes SELECT hash, player, issued FROM recoveries;
    DROP TABLE recoveries;
)";

// A step's position is what a file's version counts, so a new step goes at the end; one put in
// earlier would be skipped by files already past that point, and would make them run a later step
// twice. For example, a file at version 2 has `kPlayers` and `kTournaments`, runs `kNameKeys` and
// `kRecoveryCodes`, and is then at 4. If a step fails, the transaction is not committed and the
// file stays at 2.
constexpr const char* kSteps[] = {kPlayers, kTournaments, kNameKeys, kRecoveryCodes};

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it. Its
// size is also the newest version the store accepts: a file with a higher number is refused before
// anything is changed in it.
std::span<const char* const> SchemaSteps() {
    // The length comes from the array itself, so adding a step raises the version with no number
    // to update.
    return kSteps;
}

}  // namespace fizzwick::server

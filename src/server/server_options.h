#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/crypto.h"
#include "base/files.h"
#include "server/accounts/password_hasher.h"
#include "server/gateway/allowance.h"
#include "services/protocol/backend/server_address.h"

namespace fizzwick::server {

struct ServerOptions {
    /// Holds the database, and the mail in outbox/.
    std::filesystem::path dataFolder;
    /// The content is read from server/ and balance/ in here.
    std::filesystem::path assetFolder = AssetPath();
    std::string titleId{services::kDefaultTitleId};
    /// Where players reach this server, for the link in a recovery mail.
    std::string publicUrl = services::ServerAddress{.host = "127.0.0.1"}.Url();
    /// Makes player ids, loot and quests the same from run to run. Secrets stay unpredictable.
    std::optional<uint64_t> seed;
    ScryptCost passwordCost;
    HashingLimits hashing;
    /// How many accounts one address may make: a school's players may share one, but a script must not fill the disk.
    Allowance::Rate newAccountsPerAddress{.perSecond = 30.0 / 3600, .most = 30};
    /// How often one address may try to register an account: each try tells whether its e-mail address is taken.
    Allowance::Rate registrationsPerAddress{.perSecond = 60.0 / 3600, .most = 60};
    /// For the game's own server: a database that cannot be read is set aside and a new one begun, rather than
    /// stopping. A shared server stops, for its operator to look.
    bool startAfreshOnDamage = false;
    /// Keeps the database in memory, from a copy of the file if there is one, and writes nothing to the data folder.
    bool keepsNothing = false;
    /// The same when the disk cannot take the database (full, or read-only), rather than stopping.
    bool keepsNothingWhenRefused = false;
    /// A server that many players share: it credits only the match results that it can derive by playing the
    /// matches again. A player's own trusts its game.
    bool shared = false;
};

}  // namespace fizzwick::server

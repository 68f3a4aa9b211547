#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/crypto.h"
#include "base/files.h"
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
    /// A server that many players share: it credits only the match results that it can derive by playing the
    /// matches again. A player's own trusts its game.
    bool shared = false;
};

}  // namespace fizzwick::server

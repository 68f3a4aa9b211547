#pragma once

#include <filesystem>
#include <memory>

#include "services/backend/backend_transport.h"
#include "services/protocol/backend/server_address.h"

namespace fizzwick::services {

/// Reaches a shared server over HTTP or HTTPS. The server's certificate must be for its host name, and signed by an
/// authority that the system trusts, or by the one in `authorityFile` when that is given.
std::unique_ptr<BackendTransport> MakeHttpTransport(const ServerAddress& address,
                                                    const std::filesystem::path& authorityFile = {});

}  // namespace fizzwick::services

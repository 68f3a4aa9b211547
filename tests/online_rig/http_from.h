#pragma once

#include <memory>
#include <string>

#include "services/backend/backend_transport.h"

namespace fizzwick {

/// Reaches a plain HTTP server on loopback from `source`, another of loopback's addresses, as a player on a machine of
/// their own would, so that the server tells the players apart.
std::unique_ptr<services::BackendTransport> MakeHttpTransportFrom(const std::string& source, uint16_t port);

}  // namespace fizzwick

#pragma once

#include "server/server.h"
#include "services/protocol/realtime/in_process_transport.h"

namespace fizzwick::server {

/// The server inside a game or a test. Clients dial `listener` and call `server.backend.Handle`, and the owner calls
/// `server.realtime.Update` once a frame.
struct EmbeddedServer {
    EmbeddedServer(ServerOptions options, const Clock& clock)
        : listener(clock), server(std::move(options), clock, listener) {}

    services::InProcessListener listener;
    Server server;
};

}  // namespace fizzwick::server

#pragma once

#include <thread>

#include "server/http/http_front.h"
#include "server/server.h"
#include "services/protocol/realtime/enet_transport.h"

namespace fizzwick::server {

/// The server on the network, from construction to destruction: the backend on a TCP port, and rooms, chat and matches
/// on the UDP port of the same number, with a thread that does nothing else.
class NetworkServer {
public:
    /// Throws an Error that says why it cannot start. The ports are taken first, so a start that fails on them leaves
    /// the data folder untouched. An empty `publicUrl` becomes the address that it listens on.
    NetworkServer(const HttpOptions& http, ServerOptions options, const Clock& clock);
    ~NetworkServer();

    const services::ServerAddress& Address() const { return address_; }

private:
    HttpFront front_;
    services::ServerAddress address_;
    services::EnetListener listener_;
    Server server_;
    std::jthread realtimeThread_;
};

}  // namespace fizzwick::server

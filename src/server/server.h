#pragma once

#include "server/backend/backend.h"
#include "server/gateway/realtime_server.h"

namespace fizzwick::server {

/// The whole server, on whatever carries its messages. It opens no port and starts no thread: the game runs it in its
/// own process, and NetworkServer puts it on the network.
class Server {
public:
    /// The clock and the listener must outlive it. Throws an Error that says why it cannot start.
    Server(ServerOptions options, const Clock& clock, services::Listener& listener);

    /// Safe on any number of threads.
    Backend backend;
    /// Belongs to one thread, which never waits for the backend.
    RealtimeServer realtime;
};

}  // namespace fizzwick::server

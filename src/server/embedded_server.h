#pragma once

#include <optional>
#include <shared_mutex>

#include "server/server.h"
#include "services/protocol/realtime/in_process_transport.h"

namespace fizzwick::server {

/// The server inside a game or a test. Clients dial `listener` and call `Handle`, and the owner calls `Update` once a
/// frame. It can stop and start again on the same data, as a server on the network does.
class EmbeddedServer {
public:
    /// Throws an Error that says why the server cannot start.
    EmbeddedServer(ServerOptions options, const Clock& clock);

    /// Safe on any number of threads. A stopped server cannot be reached.
    services::BackendReply Handle(const services::BackendCall& call);
    void Update();

    /// Goes away as a server that is shut down does: every connection closes, and calls and new connections fail
    /// until Start. Not while the owner is in Update.
    void Stop();
    /// Opens the same data again. Throws an Error that says why it cannot, and stays stopped then.
    void Start();
    bool IsRunning() const { return server.has_value(); }

    services::InProcessListener listener;
    /// Empty while stopped.
    std::optional<Server> server;

private:
    ServerOptions options_;
    const Clock& clock_;
    /// Held by every call under way, and alone by a stop or a start.
    std::shared_mutex running_;
};

}  // namespace fizzwick::server

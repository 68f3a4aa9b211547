/*
 * Runs a server inside the process and lets it stop and start again. Calls share a lock that a
 * stop or a start takes alone, so a stop waits for the calls under way.
 */
#include "server/embedded_server.h"

#include <mutex>

namespace fizzwick::server {

EmbeddedServer::EmbeddedServer(ServerOptions options, const Clock& clock)
    : listener(clock), options_(std::move(options)), clock_(clock) {
    Start();
}

services::BackendReply EmbeddedServer::Handle(const services::BackendCall& call) {
    const std::shared_lock lock(running_);
    // As the backend's client reports a server that refuses the connection.
    if (!server) return services::ErrorReply(services::ErrorCode::Unreachable, "The server could not be reached.");
    return server->backend.Handle(call);
}

void EmbeddedServer::Update() {
    if (server) server->realtime.Update();
}

void EmbeddedServer::Stop() {
    const std::unique_lock lock(running_);
    // Goes before the listener stops, as the gateway's destructor still closes each connection
    // through it.
    server.reset();
    listener.StopListening();
}

void EmbeddedServer::Start() {
    const std::unique_lock lock(running_);
    if (server) return;
    server.emplace(options_, clock_, listener);
    listener.Listen();
}

}  // namespace fizzwick::server

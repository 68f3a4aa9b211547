/*
 * Runs the HTTP front and the realtime loop around one Server, built in the order of the members'
 * declaration, so the thread starts once the server exists.
 */
#include "server/network_server.h"

namespace fizzwick::server {
namespace {

/// A server on the network is shared.
ServerOptions ForTheNetwork(ServerOptions options, const services::ServerAddress& address) {
    if (options.publicUrl.empty()) options.publicUrl = address.Url();
    options.shared = true;
    return options;
}

}  // namespace

NetworkServer::NetworkServer(const HttpOptions& http, ServerOptions options, const Clock& clock)
    : front_(http),
      address_{front_.Secure(), http.host, front_.Port()},
      listener_(address_.host, address_.port),
      server_(ForTheNetwork(std::move(options), address_), clock, listener_),
      realtimeThread_([this](const std::stop_token& stop) {
          while (!stop.stop_requested()) server_.realtime.Serve();
      }) {
    front_.Start(server_.backend);
}

NetworkServer::~NetworkServer() {
    // Comes before the members go, as the front uses the backend; the thread, declared last, is
    // then joined first.
    front_.Stop();
}

}  // namespace fizzwick::server

// The driver's hold on the server: a bad network in between, and a server that stops and starts again.

#include "base/error.h"
#include "drive/driver.h"
#include "server/embedded_server.h"
#include "services/backend/backend_transport.h"

namespace fizzwick {
namespace {

server::EmbeddedServer& ServerOf(App& app, const ServiceLinkOptions& link) {
    if (link.sharedServer) return *link.sharedServer;
    if (!link.serverUrl.empty()) throw Error("the game plays on a server elsewhere, which only its operator stops");
    server::EmbeddedServer* own = app.Find<server::EmbeddedServer>();
    if (!own) throw Error("the game has no server");
    return *own;
}

}  // namespace

void Driver::ThroughFaults(ServiceLinkOptions& link) {
    if (options_.faults != faults_.Options()) faults_.Set(options_.faults);
    link.network = [this, inner = std::move(link.network)](std::unique_ptr<services::BackendTransport> transport) {
        if (inner) transport = inner(std::move(transport));
        return MakeFaultyTransport(std::move(transport), host_->clock, faults_);
    };
}

void Driver::SetFaults(const FaultOptions& faults) {
    options_.faults = faults;
    faults_.Set(faults);
}

void Driver::StopServer() {
    ServerOf(GetApp(), options_.game.services).Stop();
    serverStopped_ = true;
    Frame();
}

void Driver::StartServer() {
    ServerOf(GetApp(), options_.game.services).Start();
    serverStopped_ = false;
    Frame();
}

/// A server that was shut down is still down when the game starts again: the game's own comes up with it otherwise.
void Driver::KeepServerStopped() {
    if (!serverStopped_) return;
    if (server::EmbeddedServer* own = app_->Find<server::EmbeddedServer>()) own->Stop();
}

}  // namespace fizzwick

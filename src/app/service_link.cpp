#include "app/service_link.h"

#include "engine/host/host.h"
#include "engine/scene/app.h"
#include "server/embedded_server.h"
#include "services/service_clients.h"
#include "services/tournaments/spindrel_client.h"

namespace fizzwick {
namespace {

using namespace services;

server::EmbeddedServer& StartOwnServer(App& app, const ServiceLinkOptions& link) {
    server::ServerOptions options{.dataFolder = app.GetHost().DataFolder() / "server"};
    if (link.virtualTime) options.seed = 1;
    auto& own = app.Provide(std::make_shared<server::EmbeddedServer>(std::move(options), app.GetHost().GetClock()));
    app.On(Phase::Network).Subscribe(&app, [&own] { own.server.realtime.Update(); });
    return own;
}

std::shared_ptr<ServiceClients> LinkInProcess(App& app, const ServiceLinkOptions& link) {
    server::EmbeddedServer& own = link.sharedServer ? *link.sharedServer : StartOwnServer(app, link);
    const BackendHandler handler = [&own, intercept = link.intercept](const BackendCall& call) {
        std::optional<BackendReply> reply = intercept ? intercept(call) : std::nullopt;
        return reply ? *std::move(reply) : own.server.backend.Handle(call);
    };
    std::unique_ptr<BackendTransport> transport;
    if (link.virtualTime) {
        transport = std::make_unique<InlineTransport>(handler);
    } else {
        transport = std::make_unique<ThreadedTransport>(handler);
    }
    return std::make_shared<ServiceClients>(std::move(transport), std::make_unique<InProcessDialer>(own.listener));
}

}  // namespace

void InstallServices(App& app, const ServiceLinkOptions& options) {
    ServiceClients& clients =
        app.Provide(options.serverUrl.empty() ? LinkInProcess(app, options)
                                              : std::make_shared<ServiceClients>(
                                                    ServerAddress::FromUrl(options.serverUrl), options.authorityFile));
    app.On(Phase::Network).Subscribe(&app, [&clients] { clients.backend.Service(); });

    auto& tournaments = app.Provide(std::make_shared<SpindrelManager>(clients.backend, app.GetHost().GetClock()));
    app.On(Phase::Network).Subscribe(&app, [&tournaments] { tournaments.Client.Service(); });
}

}  // namespace fizzwick

/*
 * Connects the game to its backend, either at a server's address or inside this process.
 * InstallServices chooses by whether serverUrl is empty, and both ways end in a ServiceClients
 * made of a backend transport and a dialer for realtime connections. In process, a call passes the
 * optional intercept before it reaches the server. The work is driven from Phase::Network, where
 * the game's own server, the backend client and the tournament client are subscribed in that
 * order.
 */
#include "app/service_link.h"

#include "engine/host.h"
#include "engine/scene.h"
#include "server/embedded_server.h"
#include "services/backend/http_transport.h"
#include "services/protocol/realtime/enet_transport.h"
#include "services/service_clients.h"
#include "services/tournaments/spindrel_client.h"

namespace fizzwick {
namespace {

using namespace services;

std::unique_ptr<BackendTransport> OverNetwork(const ServiceLinkOptions& link,
                                              std::unique_ptr<BackendTransport> transport) {
    return link.network ? link.network(std::move(transport)) : std::move(transport);
}

server::EmbeddedServer& StartOwnServer(App& app, const ServiceLinkOptions& link) {
    Host& host = app.GetHost();
    server::ServerOptions options{.dataFolder = host.DataFolder() / "server",
                                  .startAfreshOnDamage = true,
                                  .keepsNothing = host.DataFolderProblem().has_value(),
                                  .keepsNothingWhenRefused = true};
    if (link.virtualTime) options.seed = 1;
    // Taken before options is moved from below, as the reports and the write handler still need
    // the path.
    const std::filesystem::path file = options.dataFolder / "server.sqlite";
    auto& own = app.Provide(std::make_shared<server::EmbeddedServer>(std::move(options), host.GetClock()));
    server::Store& store = own.server->backend.GetWorld().store;
    // Damage is reported with the path of the copy when the store set one aside, and without it
    // otherwise.
    if (const auto& copy = store.SetAside()) {
        host.ReportFileProblem({.kind = FileProblem::Kind::Damaged, .file = file, .copy = *copy});
    } else if (store.LeftDamaged()) {
        host.ReportFileProblem({.kind = FileProblem::Kind::Damaged, .file = file});
    }
    if (const auto& refused = store.Refused()) {
        // The folder is probed for a cause that can be shown, such as a full disk; if the probe
        // finds none, the store's own reason is used.
        const std::optional<WriteProblem> problem = FindWriteProblem(file.parent_path());
        host.ReportFileProblem({.kind = FileProblem::Kind::NotSaved,
                                .file = file,
                                .diskFull = problem && problem->diskFull,
                                .reason = problem ? problem->reason : *refused});
    }
    // The player hears of it once: the disk that refused one write is likely to refuse the next.
    store.OnRefusedWrite([&host, file, told = false](std::string_view reason) mutable {
        // The exchange returns the former value: false on the first refusal, which is reported,
        // and true from then on. The lambda is mutable because it keeps this flag itself.
        if (std::exchange(told, true)) return;
        const std::optional<WriteProblem> problem = FindWriteProblem(file.parent_path());
        host.ReportFileProblem({.kind = FileProblem::Kind::NotSaved,
                                .file = file,
                                .diskFull = problem && problem->diskFull,
                                .reason = problem ? problem->reason : std::string(reason)});
    });
    // The reference stays good because Provide gave the app a share in the server.
    app.On(Phase::Network).Subscribe(&app, [&own] { own.Update(); });
    return own;
}

std::shared_ptr<ServiceClients> LinkInProcess(App& app, const ServiceLinkOptions& link) {
    server::EmbeddedServer& own = link.sharedServer ? *link.sharedServer : StartOwnServer(app, link);
    // The intercept is copied, since the handler lives on in the transport after the options are
    // gone. An empty reply from it lets the call through to the server.
    const BackendHandler handler = [&own, intercept = link.intercept](const BackendCall& call) {
        std::optional<BackendReply> reply = intercept ? intercept(call) : std::nullopt;
        return reply ? *std::move(reply) : own.Handle(call);
    };
    std::unique_ptr<BackendTransport> transport;
    // Answers from another thread would arrive at varying frames, which virtual time must not
    // allow.
    if (link.virtualTime) {
        transport = std::make_unique<InlineTransport>(handler);
    } else {
        transport = std::make_unique<ThreadedTransport>(handler);
    }
    return std::make_shared<ServiceClients>(OverNetwork(link, std::move(transport)),
                                            std::make_unique<InProcessDialer>(own.listener));
}

std::shared_ptr<ServiceClients> LinkToServer(const ServiceLinkOptions& link) {
    // Parsed first, so a malformed address throws before a transport exists. The same host and
    // port then serve both the HTTP calls and the ENet connection.
    const ServerAddress address = ServerAddress::FromUrl(link.serverUrl);
    return std::make_shared<ServiceClients>(OverNetwork(link, MakeHttpTransport(address, link.authorityFile)),
                                            std::make_unique<EnetDialer>(address.host, address.port));
}

}  // namespace

void InstallServices(App& app, const ServiceLinkOptions& options) {
    ServiceClients& clients =
        app.Provide(options.serverUrl.empty() ? LinkInProcess(app, options) : LinkToServer(options));
    app.On(Phase::Network).Subscribe(&app, [&clients] { clients.backend.Service(); });

    // Needs the backend client from above, through which it makes its calls, so it cannot be
    // provided earlier.
    auto& tournaments = app.Provide(std::make_shared<SpindrelManager>(clients.backend, app.GetHost().GetClock()));
    app.On(Phase::Network).Subscribe(&app, [&tournaments] { tournaments.Client.Service(); });
}

}  // namespace fizzwick

/*
 * Wires the backend, room and chat clients together, so that both realtime connections draw their
 * access tokens from the backend and share one dialer.
 */
#include "services/service_clients.h"

#include "base/log.h"
#include "services/backend/http_transport.h"
#include "services/protocol/realtime/enet_transport.h"

namespace fizzwick::services {

// The dialer is declared first, so it is built before the clients that refer to it and destroyed
// after them.
ServiceClients::ServiceClients(std::unique_ptr<BackendTransport> transport, std::unique_ptr<Dialer> toServer)
    : dialer(std::move(toServer)),
      backend(std::move(transport)),
      realtime(*dialer, Tokens()),
      chat(*dialer, Tokens()) {}

ServiceClients::ServiceClients(const ServerAddress& address, const std::filesystem::path& authorityFile)
    : ServiceClients(MakeHttpTransport(address, authorityFile),
                     std::make_unique<EnetDialer>(address.host, address.port)) {}

TokenSource ServiceClients::Tokens() {
    // Runs only when a token is wanted, by which time life_ exists. An error is answered with no
    // token, since the channel waits for an answer either way.
    return [this](const std::function<void(std::optional<std::string>)>& answer) {
        const auto granted = [answer](const AccessTokenResult& result) { answer(result.Token); };
        const auto refused = [answer](const BackendError& error) {
            LogInfo("No token for rooms or chat: {}", error.Report());
            answer(std::nullopt);
        };
        backend.Send(GetAccessToken{}, {&life_, granted}, {&life_, refused});
    };
}

}  // namespace fizzwick::services

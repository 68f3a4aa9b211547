#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/protocol/backend/call.h"

namespace fizzwick {

class App;

namespace server {
class EmbeddedServer;
}

namespace services {
class BackendTransport;
}

struct ServiceLinkOptions {
    /// A shared server. Without one the game runs its own, on server/ in the host's data folder.
    std::string serverUrl{};
    /// A certificate to trust for that server, in place of the system's.
    std::filesystem::path authorityFile{};
    /// Makes the game's own server repeat itself exactly: every answer takes one frame, and chance has a fixed seed.
    bool virtualTime = false;
    /// Takes the place of the game's own, so that a test can have several games on one. Its owner updates it.
    server::EmbeddedServer* sharedServer = nullptr;
    /// For tests: sees each call to the game's own server first, and may answer in its place.
    std::function<std::optional<services::BackendReply>(const services::BackendCall&)> intercept{};
    /// For tests: what lies between the backend's client and the server, as a network does, which may lose answers or
    /// hold them up. Given the transport to the server, it returns the one that the client uses.
    std::function<std::unique_ptr<services::BackendTransport>(std::unique_ptr<services::BackendTransport>)> network{};
};

/// Provides `app.Get<services::ServiceClients>()`, and delivers the backend's answers in Phase::Network. Throws an
/// Error when the address is malformed or the game's own server cannot start.
void InstallServices(App& app, const ServiceLinkOptions& options);

}  // namespace fizzwick

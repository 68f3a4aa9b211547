#pragma once

#include <filesystem>
#include <memory>

#include "services/backend/backend_client.h"
#include "services/chat/chat_client.h"
#include "services/protocol/backend/server_address.h"
#include "services/realtime/realtime_client.h"

namespace fizzwick::services {

/// One game's clients, all to the same server, wherever that runs. Rooms and chat get their tokens from the backend by
/// themselves. Whoever uses a client calls its Service once a frame.
class ServiceClients {
public:
    ServiceClients(std::unique_ptr<BackendTransport> transport, std::unique_ptr<Dialer> toServer);

    /// To a shared server. Nothing connects before it is used. See MakeHttpTransport for `authorityFile`.
    explicit ServiceClients(const ServerAddress& address, const std::filesystem::path& authorityFile = {});

    ServiceClients(const ServiceClients&) = delete;
    ServiceClients& operator=(const ServiceClients&) = delete;

    const std::unique_ptr<Dialer> dialer;
    BackendClient backend;
    RealtimeClient realtime;
    ChatClient chat;

private:
    TokenSource Tokens();

    Lifetime life_;
};

}  // namespace fizzwick::services

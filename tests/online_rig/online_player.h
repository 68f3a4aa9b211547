#pragma once

#include <string>

#include "base/lifetime.h"
#include "services/service_clients.h"

namespace fizzwick::services {

/// A game's three clients on a shared server. It signs in with a new account and connects to the lobby, all by itself;
/// whatever fails on the way makes Service throw.
class OnlinePlayer : public Owner {
public:
    OnlinePlayer(const ServerAddress& server, std::string name);

    void Service();

    RealtimeClient& Rooms() { return clients_.realtime; }
    /// Signed in once the rooms are connected.
    BackendClient& Backend() { return clients_.backend; }
    /// Left for the caller to connect.
    ChatClient& Chat() { return clients_.chat; }

private:
    ServiceClients clients_;
};

}  // namespace fizzwick::services

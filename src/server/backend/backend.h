#pragma once

#include "server/backend/routes.h"

namespace fizzwick::server {

/// Answers the calls of the backend's clients. Safe on any number of threads.
class Backend {
public:
    /// Throws an Error that says why the server cannot start.
    Backend(ServerOptions options, const Clock& clock);

    /// Never throws: every failure is a reply with a reason.
    services::BackendReply Handle(const services::BackendCall& call, std::string_view address = {});

    /// For the operator. Finds the account by id, user name or display name, and throws Error when there is none.
    void MakeDeveloper(std::string_view player);

    World& GetWorld() { return world_; }
    const Routes& GetRoutes() const { return routes_; }

private:
    services::ExecuteCloudScriptResult RunCloudFunction(const Caller& caller,
                                                        const services::ExecuteCloudScript& request);

    World world_;
    Routes routes_;
};

}  // namespace fizzwick::server

#pragma once

// For the HTTP front's own sources only, as it brings in the HTTP library.

#include "server/backend/backend.h"
#include "server/http/buffered_stream.h"

namespace fizzwick::server {

/// What the server answers: the backend's calls, `GET /health` and the page for resetting a password. The library reads
/// the requests and writes the answers. One thread uses it at a time.
class HttpApi : private httplib::Server {
public:
    explicit HttpApi(Backend& backend);

    /// Answers a request that has come whole, with a refusal unless it is `admitted`. False when the connection must
    /// end.
    bool Answer(BufferedStream& stream, bool admitted);

private:
    HandlerResponse TurnAway(const httplib::Request& request, httplib::Response& response) const;
    void Call(const httplib::Request& request, httplib::Response& response);
    void Finish(httplib::Response& response) const;

    Backend& backend_;
    bool admitted_ = false;
    /// Whether the request was read to its end, so that the next one can follow.
    bool inStep_ = false;
};

}  // namespace fizzwick::server

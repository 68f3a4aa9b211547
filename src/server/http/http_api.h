#pragma once

// For the HTTP front's own sources only, as it brings in the HTTP library.

#include "server/backend/backend.h"
#include "server/http/bounded_stream.h"

namespace fizzwick::server {

/// What the server answers on one HTTP connection: the backend's calls, `GET /health` and the page for resetting a
/// password. The library reads the requests and writes the answers.
class HttpApi : private httplib::Server {
public:
    HttpApi(Backend& backend, BoundedStream& stream, std::chrono::milliseconds requestTime);

    /// Reads one request and answers it, with a refusal unless it is `admitted`. False when the connection must end.
    bool AnswerNext(bool admitted);

private:
    HandlerResponse TurnAway(const httplib::Request& request, httplib::Response& response) const;
    void Call(const httplib::Request& request, httplib::Response& response);
    void Finish(httplib::Response& response);

    Backend& backend_;
    BoundedStream& stream_;
    std::chrono::milliseconds requestTime_;
    bool admitted_ = false;
    /// Whether the request was read to its end, so that the next one can follow.
    bool inStep_ = false;
};

}  // namespace fizzwick::server

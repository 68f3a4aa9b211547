#include "server/http/http_api.h"

#include "base/text.h"
#include "base/version.h"

namespace fizzwick::server {
namespace {

using namespace services;

// The library matches paths by regular expressions, which recurse for each character.
constexpr size_t kMaxPathBytes = 128;

void Respond(httplib::Response& response, const BackendReply& reply) {
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
}

/// Why this request's body is not worth reading, if it is not.
std::optional<BackendReply> Screen(const httplib::Request& request) {
    const bool hasBody = request.method == "POST";
    if (!hasBody && request.method != "GET" && request.method != "HEAD") {
        return ErrorReply(ErrorCode::UnknownCall, "Only GET and POST are served here.");
    }
    if (request.path.size() > kMaxPathBytes) return ErrorReply(ErrorCode::TooLarge, "The path is too long.");
    // A space before the colon makes one proxy read "Transfer-Encoding" where another reads a header of no meaning.
    for (const auto& [name, value] : request.headers) {
        if (name.find_first_of(" \t") != std::string::npos) {
            return ErrorReply(ErrorCode::InvalidParams, "A header's name holds a space.");
        }
    }
    // A compressed body could unpack to any size.
    if (request.has_header("Content-Encoding") || request.has_header("Transfer-Encoding")) {
        return ErrorReply(ErrorCode::InvalidParams, "The body must be sent as it is, with its length.");
    }
    // Where one request ends and the next begins must be beyond doubt, or a proxy before us could read another.
    if (request.get_header_value_count("Content-Length") > 1) {
        return ErrorReply(ErrorCode::InvalidParams, "The request has more than one Content-Length.");
    }
    const std::optional<uint64_t> length = ParseNumber<uint64_t>(request.get_header_value("Content-Length"));
    if (!hasBody) {
        // The library reads no body for these, so its bytes would be taken for the next request.
        if (request.has_header("Content-Length") && length != 0) {
            return ErrorReply(ErrorCode::InvalidParams, "A GET request has no body.");
        }
        return std::nullopt;
    }
    if (!length) return ErrorReply(ErrorCode::InvalidParams, "The request has no Content-Length.");
    if (*length > kMaxRequestBytes) return ErrorReply(ErrorCode::TooLarge, "The request is too large.");
    return std::nullopt;
}

std::string TicketOf(const httplib::Request& request) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    return header.starts_with(kScheme) ? header.substr(kScheme.size()) : std::string();
}

/// A few bytes could otherwise ask for an answer thousands of times over, or for the slowest compression.
void IgnoreCostlyWishes(httplib::Request& request) {
    request.ranges.clear();
    request.headers.erase("Accept-Encoding");
}

/// For the failures that the library finds by itself, and would report without a word.
void Explain(const httplib::Request&, httplib::Response& response) {
    if (!response.body.empty()) return;
    const int status = response.status;
    if (status == 404) {
        Respond(response, ErrorReply(ErrorCode::UnknownCall, "There is nothing at this address."));
    } else {
        Respond(response,
                {status, ErrorReply(ErrorCode::InvalidParams, "The request is malformed, too long or too slow.").body});
    }
}

}  // namespace

HttpApi::HttpApi(Backend& backend) : backend_(backend) {
    set_pre_routing_handler([this](const auto& request, auto& response) { return TurnAway(request, response); });
    Get("/health", [](const auto&, auto& response) {
        Respond(response, {.body = Json::Object({{"status", "ok"}, {"version", Version()}}).Dump()});
    });
    Get("/recover", [this](const auto&, auto& response) {
        response.set_content(backend_.GetWorld().content.recoveryPage, "text/html; charset=utf-8");
    });
    Post(std::string(kApiPath) + ".*", Handler(std::bind_front(&HttpApi::Call, this)));
    set_error_handler(Handler(Explain));
    set_post_routing_handler([this](const auto&, auto& response) { Finish(response); });
}

bool HttpApi::Answer(BufferedStream& stream, bool admitted) {
    admitted_ = admitted;
    inStep_ = false;
    bool closedByClient = false;
    return process_request(stream, false, closedByClient, IgnoreCostlyWishes) && inStep_ && !closedByClient;
}

HttpApi::HandlerResponse HttpApi::TurnAway(const httplib::Request& request, httplib::Response& response) const {
    const std::optional<BackendReply> refusal =
        admitted_ ? Screen(request) : ErrorReply(ErrorCode::TooManyRequests, "Too many requests. Slow down.");
    if (!refusal) return HandlerResponse::Unhandled;
    Respond(response, *refusal);
    return HandlerResponse::Handled;
}

void HttpApi::Call(const httplib::Request& request, httplib::Response& response) {
    inStep_ = true;
    const BackendCall call{request.path.substr(kApiPath.size()), TicketOf(request), request.body};
    Respond(response, backend_.Handle(call, request.remote_addr));
}

void HttpApi::Finish(httplib::Response& response) const {
    response.headers.erase("Keep-Alive");
    if (!inStep_ && !response.has_header("Connection")) response.set_header("Connection", "close");
}

}  // namespace fizzwick::server

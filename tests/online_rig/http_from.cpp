#include "online_rig/http_from.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <httplib.h>

namespace fizzwick {

using namespace services;

std::unique_ptr<BackendTransport> MakeHttpTransportFrom(const std::string& source, uint16_t port) {
    const auto http = std::make_shared<httplib::Client>("127.0.0.1", port);
    http->set_keep_alive(true);
    http->set_read_timeout(60);
    http->set_socket_options([from = inet_addr(source.c_str())](socket_t handle) {
        const sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {from}};
        // Rather than connect from another address, the call fails.
        if (bind(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) shutdown(handle, SHUT_RDWR);
    });
    return std::make_unique<ThreadedTransport>([http](const BackendCall& call) {
        httplib::Headers headers;
        if (!call.ticket.empty()) headers.emplace("Authorization", "Bearer " + call.ticket);
        const httplib::Result result =
            http->Post(std::string(kApiPath) + call.name, headers, call.body, "application/json");
        if (!result) return ErrorReply(ErrorCode::Unreachable, httplib::to_string(result.error()));
        return BackendReply{result->status, result->body};
    });
}

}  // namespace fizzwick

#include "online_rig/stalled_readers.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <thread>

#include <fmt/format.h>

namespace fizzwick {
namespace {

sockaddr_in Loopback(uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

}  // namespace

StalledReaders::StalledReaders(uint16_t port, const std::string& ticket, int addresses, int perAddress, int requests) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);

    const std::string call = fmt::format(
        "POST /api/GetCatalogItems HTTP/1.1\r\nAuthorization: Bearer {}\r\nContent-Type: application/json\r\n"
        "Content-Length: 2\r\n\r\n{{}}",
        ticket);
    std::string pipeline;
    for (int i = 0; i < requests; ++i) pipeline += call;
    const sockaddr_in to = Loopback(port);
    for (int i = 0; i < addresses * perAddress; ++i) {
        if (i % (addresses * 10) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const int handle = sockets_.emplace_back(socket(AF_INET, SOCK_STREAM, 0));
        const std::string address = fmt::format("127.0.2.{}", 1 + i % addresses);
        const sockaddr_in from{.sin_family = AF_INET, .sin_addr = {inet_addr(address.c_str())}};
        if (bind(handle, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0) continue;
        if (connect(handle, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) continue;
        send(handle, pipeline.data(), pipeline.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
}

StalledReaders::~StalledReaders() {
    for (const int handle : sockets_) close(handle);
}

std::string AskForHealth(uint16_t port, int patience) {
    const int handle = socket(AF_INET, SOCK_STREAM, 0);
    std::string answer;
    const sockaddr_in to = Loopback(port);
    if (connect(handle, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0) {
        constexpr std::string_view kRequest = "GET /health HTTP/1.1\r\nConnection: close\r\n\r\n";
        send(handle, kRequest.data(), kRequest.size(), MSG_NOSIGNAL);
        pollfd waited{.fd = handle, .events = POLLIN};
        std::array<char, 4096> buffer;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(patience);
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left.count() <= 0 || poll(&waited, 1, static_cast<int>(left.count())) <= 0) break;
            const ssize_t count = recv(handle, buffer.data(), buffer.size(), 0);
            if (count <= 0) break;
            answer.append(buffer.data(), count);
        }
    }
    close(handle);
    return answer;
}

}  // namespace fizzwick

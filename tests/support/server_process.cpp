#include "support/server_process.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/error.h"

namespace fizzwick {
namespace {

using namespace std::chrono_literals;

/// Runs `use` on a new TCP socket and the address of that loopback port.
auto WithSocket(uint16_t port, auto use) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const auto result = use(handle, reinterpret_cast<sockaddr*>(&address), socklen_t{sizeof address});
    close(handle);
    return result;
}

uint16_t FreePort() {
    return WithSocket(0, [](int handle, sockaddr* address, socklen_t size) -> uint16_t {
        if (bind(handle, address, size) != 0 || getsockname(handle, address, &size) != 0) return 0;
        return ntohs(reinterpret_cast<sockaddr_in*>(address)->sin_port);
    });
}

bool IsListening(uint16_t port) {
    return WithSocket(
        port, [](int handle, sockaddr* address, socklen_t size) { return connect(handle, address, size) == 0; });
}

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder, const std::vector<std::string>& moreArguments) {
    // Something else may take the port before the server does, or hold its UDP side.
    for (int attempt = 0; attempt < 3; ++attempt) {
        port_ = FreePort();
        std::vector<std::string> arguments{"--listen", fmt::format("127.0.0.1:{}", port_), "--data-dir", dataFolder};
        arguments.insert(arguments.end(), moreArguments.begin(), moreArguments.end());
        process_.emplace("fizzwick-server", std::move(arguments));
        if (AwaitListening()) return;
    }
    throw Error("fizzwick-server did not start:\n{}", process_->Output());
}

bool ServerProcess::AwaitListening() {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!process_->Wait(2ms) && std::chrono::steady_clock::now() < deadline) {
        if (IsListening(port_)) return true;
    }
    return false;
}

}  // namespace fizzwick

/*
 * Binds an IPv4 TCP port and hands out its connections as non-blocking sockets. The TcpPort
 * constructor resolves the host and holds the port, Listen opens it, and Accept then takes one
 * connection a call. Descriptors are closed by Socket's destructor alone.
 */
#include "server/http/socket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <cstring>

#include "base/error.h"

namespace fizzwick::server {
namespace {

sockaddr_in Resolve(const std::string& host, uint16_t port) {
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), nullptr, &hints, &found)) {
        throw Error("cannot listen on {}: {}", host, gai_strerror(error));
    }
    sockaddr_in address{};
    std::memcpy(&address, found->ai_addr, sizeof address);
    freeaddrinfo(found);
    address.sin_port = htons(port);
    return address;
}

bool IsLoopback(const sockaddr_in& address) {
    return ntohl(address.sin_addr.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}

void SwitchOn(const Socket& socket, int level, int option) {
    const int on = 1;
    setsockopt(socket.Handle(), level, option, &on, sizeof on);
}

}  // namespace

Socket::~Socket() {
    if (handle_ >= 0) close(handle_);
}

TcpPort::TcpPort(const std::string& host, uint16_t port)
    : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
    sockaddr_in address = Resolve(host, port);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // Has to come before bind, or connections of an earlier run that linger in TIME_WAIT could
    // keep the port busy.
    SwitchOn(socket_, SOL_SOCKET, SO_REUSEADDR);
    // For port 0 the system chooses during bind, so getsockname writes the real port back into
    // address for the lines below.
    if (bind(socket_.Handle(), generic, size) != 0 || getsockname(socket_.Handle(), generic, &size) != 0) {
        throw Error("cannot listen on {}:{}: {}", host, port, std::strerror(errno));
    }
    number_ = ntohs(address.sin_port);
    onLoopback_ = IsLoopback(address);
}

void TcpPort::Listen() {
    if (listen(socket_.Handle(), SOMAXCONN) != 0)
        throw Error("cannot listen on port {}: {}", number_, std::strerror(errno));
}

std::optional<Visitor> TcpPort::Accept() {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    Socket socket(
        accept4(socket_.Handle(), reinterpret_cast<sockaddr*>(&address), &size, SOCK_CLOEXEC | SOCK_NONBLOCK));
    if (socket.Handle() < 0) return std::nullopt;
    SwitchOn(socket, IPPROTO_TCP, TCP_NODELAY);
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    return Visitor{std::move(socket), text, IsLoopback(address)};
}

void TcpPort::Shut() {
    // The descriptor stays open, so its number cannot pass to another file while a thread still
    // uses it.
    shutdown(socket_.Handle(), SHUT_RDWR);
}

}  // namespace fizzwick::server

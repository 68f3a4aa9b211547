#pragma once

#include <string>
#include <string_view>

#include "services/protocol/backend/call.h"

namespace fizzwick::services {

/// Where a shared server is: the backend on this TCP port, and rooms and chat on the UDP port of the same number.
struct ServerAddress {
    bool secure = false;
    std::string host;
    uint16_t port = kDefaultPort;

    /// "http://HOST[:PORT]" or "https://HOST[:PORT]". Throws FormatError.
    static ServerAddress FromUrl(std::string_view url);

    /// "HOST[:PORT]". Throws FormatError.
    static ServerAddress FromHostAndPort(std::string_view text);

    std::string Url() const;
};

}  // namespace fizzwick::services

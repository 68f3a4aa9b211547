/*
 * Parses a server's address from a URL or from HOST[:PORT], and writes it back as a URL. FromUrl
 * strips the scheme and one trailing slash and leaves the rest to FromHostAndPort, so a longer
 * path is refused as part of the host or port. Without a port, even https gets kDefaultPort, and
 * Url always spells the port out.
 */
#include "services/protocol/backend/server_address.h"

#include <algorithm>
#include <cctype>

#include "base/text.h"

namespace fizzwick::services {

ServerAddress ServerAddress::FromUrl(std::string_view url) {
    const bool secure = url.starts_with("https://");
    if (!secure && !url.starts_with("http://")) {
        throw FormatError("the server's address must begin with http:// or https://, unlike \"{}\"", url);
    }
    url.remove_prefix(url.find("//") + 2);
    if (url.ends_with('/')) url.remove_suffix(1);
    ServerAddress address = FromHostAndPort(url);
    // Set afterwards, because FromHostAndPort knows no scheme and leaves it false.
    address.secure = secure;
    return address;
}

ServerAddress ServerAddress::FromHostAndPort(std::string_view text) {
    const size_t colon = text.find(':');
    const std::string_view host = text.substr(0, colon);
    const std::optional<uint16_t> port =
        colon == std::string_view::npos ? kDefaultPort : ParseNumber<uint16_t>(text.substr(colon + 1));
    // Takes an unsigned char because std::isalnum is undefined for negative values.
    const auto belongsInHost = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; };
    if (host.empty() || !std::ranges::all_of(host, belongsInHost) || !port) {
        throw FormatError("\"{}\" is not a host name or IPv4 address with an optional :PORT", text);
    }
    return {.host = std::string(host), .port = *port};
}

std::string ServerAddress::Url() const {
    return fmt::format("{}://{}:{}", secure ? "https" : "http", host, port);
}

}  // namespace fizzwick::services

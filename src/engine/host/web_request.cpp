/*
 * Splits web addresses, words the errors of responses, and wraps a known response as a transfer
 * for callers that expect to poll.
 */
#include "engine/host/web_request.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/text.h"

namespace fizzwick {
namespace {

class KnownResponse final : public WebTransfer {
public:
    explicit KnownResponse(WebResponse response) : response_(std::move(response)) {}
    // Gives a copy, so every poll has the same answer.
    std::optional<WebResponse> Poll() override { return response_; }

private:
    WebResponse response_;
};

}  // namespace

std::string WebResponse::ErrorText() const {
    return IsHttpError() ? fmt::format("HTTP {}", status) : networkError;
}

std::optional<WebAddress> ParseWebAddress(std::string_view url) {
    // Bytes from 0x80 up pass, since the comparison is unsigned.
    if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; })) return std::nullopt;
    const std::size_t schemeEnd = url.find("://");
    const std::string scheme = ToLower(url.substr(0, schemeEnd));
    if (schemeEnd == std::string_view::npos || (scheme != "http" && scheme != "https")) return std::nullopt;

    // The fragment is cut off. Without a '#' the count is huge, and `substr` stops at the end.
    const std::string_view rest = url.substr(schemeEnd + 3, url.find('#') - (schemeEnd + 3));
    const std::string_view host = rest.substr(0, rest.find_first_of("/?"));
    const std::string_view path = rest.substr(host.size());
    if (host.empty()) return std::nullopt;
    // The scheme is put in lower case, the host is left as written. A query right after the host
    // gets a slash: "?page=2" becomes "/?page=2".
    return WebAddress{fmt::format("{}://{}", scheme, host),
                      fmt::format("{}{}", path.starts_with('/') ? "" : "/", path)};
}

std::unique_ptr<WebTransfer> FinishedTransfer(WebResponse response) {
    return std::make_unique<KnownResponse>(std::move(response));
}

}  // namespace fizzwick

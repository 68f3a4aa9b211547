#pragma once

// One HTTP exchange as plain data, and the host's side of carrying it out. Game code sends them through `Web`.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fizzwick {

struct WebRequest {
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    std::vector<std::pair<std::string, std::string>> headers{};
    std::string body{};
};

struct WebResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body{};
    /// Why no answer came.
    std::string networkError{};

    bool IsNetworkError() const { return status == 0; }
    bool IsHttpError() const { return status >= 300; }
    bool Succeeded() const { return !IsNetworkError() && !IsHttpError(); }
    /// Empty on success.
    std::string ErrorText() const;
};

/// An http or https address, taken apart.
struct WebAddress {
    std::string origin;  ///< "https://example.org:8443"
    std::string path;    ///< "/news?page=2"
};

/// None for any other scheme, without a host, or with blanks or control characters in it.
std::optional<WebAddress> ParseWebAddress(std::string_view url);

/// A request under way. Destroying it abandons the request.
class WebTransfer {
public:
    virtual ~WebTransfer() = default;

    /// The response, once there is one. Never waits.
    virtual std::optional<WebResponse> Poll() = 0;
};

/// Carries a request out over the network, on a thread of its own.
std::unique_ptr<WebTransfer> StartHttpTransfer(const WebRequest& request);

/// A transfer whose response is already known.
std::unique_ptr<WebTransfer> FinishedTransfer(WebResponse response);

}  // namespace fizzwick

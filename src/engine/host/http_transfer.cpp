/*
 * Sends a request on a thread of its own and hands the answer back through a future, which the
 * game's thread polls. What can be refused early, a bad address or header, is answered before a
 * thread starts. Failures travel as `networkError` in the response, not as exceptions out of
 * `Poll`. The two threads own the `Exchange` together, so it lasts until the later of them is done
 * with it.
 */
#include <atomic>
#include <future>

#include <httplib.h>

#include "engine/host/web_request.h"

namespace fizzwick {
namespace {

constexpr auto kConnectTimeout = std::chrono::seconds(5);
constexpr auto kSilenceTimeout = std::chrono::seconds(20);
// 32 MiB, or 33,554,432 bytes. It is checked after a piece is appended, so the body may pass it by
// one piece before the transfer stops.
constexpr std::size_t kMaxBodySize = 32 << 20;

/// What the game's thread and the transfer's share.
struct Exchange {
    explicit Exchange(const std::string& origin) : client(origin) {}

    httplib::Client client;
    // Atomic, as the game's thread sets it while the transfer's thread reads it.
    std::atomic<bool> abandoned = false;
};

WebResponse Perform(Exchange& exchange, const WebRequest& request, const std::string& path) {
    httplib::Client& client = exchange.client;
    client.set_connection_timeout(kConnectTimeout);
    client.set_read_timeout(kSilenceTimeout);
    client.set_write_timeout(kSilenceTimeout);
    client.set_url_encode(false);
    // Headers may carry a key, which must not follow a redirection to another host.
    client.set_follow_location(request.headers.empty() && request.method == WebRequest::Method::Get);

    WebResponse response;
    bool tooLarge = false;
    httplib::Request sent;
    sent.method = request.method == WebRequest::Method::Get ? "GET" : "POST";
    sent.path = path;
    sent.body = request.body;
    sent.headers = {request.headers.begin(), request.headers.end()};
    sent.content_receiver = [&](const char* data, std::size_t size, std::uint64_t, std::uint64_t) {
        response.body.append(data, size);
        tooLarge = response.body.size() > kMaxBodySize;
        // False makes httplib cancel the transfer. An abandoned one therefore stops at the next
        // piece of the body, not at once.
        return !tooLarge && !exchange.abandoned;
    };

    const httplib::Result result = client.send(sent);
    // A cancelled transfer has no result, so `tooLarge` tells the limit from a network failure. An
    // answer such as 404 does count as a result: it keeps its status and body, with no
    // `networkError`.
    if (!result) return {.networkError = tooLarge ? "The answer is too large" : httplib::to_string(result.error())};
    response.status = result->status;
    return response;
}

/// Its thread is detached: a name look-up cannot be interrupted, and no frame may wait for one.
class HttpTransfer final : public WebTransfer {
public:
    HttpTransfer(const WebRequest& request, const WebAddress& address)
        : exchange_(std::make_shared<Exchange>(address.origin)) {
        // Request and path are captured by value, since the caller's may be gone before the thread
        // reads them.
        std::packaged_task task([exchange = exchange_, request, path = address.path] {
            try {
                return Perform(*exchange, request, path);
            } catch (const std::exception& error) {
                return WebResponse{.networkError = error.what()};
            }
        });
        response_ = task.get_future();
        std::thread(std::move(task)).detach();
    }

    ~HttpTransfer() override { exchange_->abandoned = true; }

    std::optional<WebResponse> Poll() override {
        // Waiting for zero seconds only asks, so a frame is not held up. The shared future keeps
        // its value, so later polls get the same answer again.
        if (response_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
        return response_.get();
    }

private:
    std::shared_ptr<Exchange> exchange_;
    std::shared_future<WebResponse> response_;
};

// In HTTP a line break ends a header, so a name or value holding one would not stay a single
// header.
bool HasLineBreak(const std::pair<std::string, std::string>& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

}  // namespace

std::unique_ptr<WebTransfer> StartHttpTransfer(const WebRequest& request) {
    const std::optional<WebAddress> address = ParseWebAddress(request.url);
    if (!address) return FinishedTransfer({.networkError = "Not an http or https address"});
    if (std::ranges::any_of(request.headers, HasLineBreak)) {
        return FinishedTransfer({.networkError = "A header holds a line break"});
    }
    try {
        // Starting a thread can throw when the system has none to give; the caller then gets a
        // finished transfer with the reason.
        return std::make_unique<HttpTransfer>(request, *address);
    } catch (const std::exception& error) {
        return FinishedTransfer({.networkError = error.what()});
    }
}

}  // namespace fizzwick

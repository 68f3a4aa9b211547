#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/lifetime.h"
#include "engine/host/web_request.h"

namespace fizzwick {

class App;
class Host;

/// A request that a routine waits for. Copies share it, and it is abandoned with the last of them.
///
///     const WebCall call = Web::Current().Get(url);
///     co_await Until([call] { return call.IsDone(); });
class WebCall {
public:
    bool IsDone() const { return response_->has_value(); }
    /// Throws Error until it is done.
    const WebResponse& Response() const;

private:
    friend class Web;

    std::shared_ptr<std::optional<WebResponse>> response_ = std::make_shared<std::optional<WebResponse>>();
};

/// Web requests. Each is answered once, in a later frame, on the main thread; a failure is an answer too.
class Web {
public:
    explicit Web(App& app);
    ~Web();

    static Web& Current();

    void Send(const WebRequest& request, Callback<const WebResponse&> onAnswer);
    [[nodiscard]] WebCall Send(const WebRequest& request);
    [[nodiscard]] WebCall Get(std::string url) { return Send({.url = std::move(url)}); }

    /// Hands out the answers that have come. The frame loop calls it.
    void Deliver();

private:
    struct Pending {
        std::unique_ptr<WebTransfer> transfer;
        std::function<bool()> isWanted;
        std::function<void(const WebResponse&)> answer;
    };

    Host& host_;
    std::vector<Pending> pending_;
};

}  // namespace fizzwick

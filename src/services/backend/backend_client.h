#pragma once

#include <deque>
#include <memory>

#include "base/lifetime.h"
#include "services/backend/backend_transport.h"
#include "services/protocol/backend/account_requests.h"

namespace fizzwick::services {

/// The game's end of the backend. The requests are the records in services/protocol/backend/.
///
///     backend.Send(GetTitleNews{}, {this, &NewsView::Show}, {this, &NewsView::ShowError});
///
/// Exactly one of a request's two callbacks is called, by a later Service and in the order of the requests.
class BackendClient {
public:
    explicit BackendClient(std::unique_ptr<BackendTransport> transport);

    /// A login that succeeds signs in the requests that are sent after its answer.
    template <class Request>
    void Send(const Request& request, Callback<const typename Request::Result&> onResult,
              Callback<const BackendError&> onError) {
        using Result = typename Request::Result;
        const auto read = [this, onResult = std::move(onResult)](std::string_view body) -> std::function<void()> {
            Result result = ReadJson<Result>(body, JsonNames::Exact, "the answer");
            KeepTicket(result);
            return [onResult, result = std::move(result)] { onResult(result); };
        };
        Post(WriteJson(request), {Request::kName, read, std::move(onError)});
    }

    /// Delivers the answers that have come. Call it once a frame, before anything that sends.
    void Service();

    /// The requests not yet answered.
    size_t Pending() const { return pending_.size(); }

    bool IsLoggedIn() const { return !ticket_.empty(); }
    void ForgetCredentials() { ticket_.clear(); }

    const std::string& TitleId() const { return titleId_; }
    void SetTitleId(std::string titleId) { titleId_ = std::move(titleId); }

private:
    struct Expected {
        std::string_view name;
        /// Decodes the result, or throws FormatError. What it returns calls back.
        std::function<std::function<void()>(std::string_view body)> read;
        Callback<const BackendError&> onError;
    };

    void KeepTicket(const LoginResult& login) { ticket_ = login.SessionTicket; }
    void KeepTicket(const auto&) {}

    void Post(std::string body, Expected expected);
    static void Deliver(const Expected& expected, const BackendReply& reply);

    std::unique_ptr<BackendTransport> transport_;
    std::deque<Expected> pending_;
    std::string ticket_;
    std::string titleId_{kDefaultTitleId};
};

}  // namespace fizzwick::services

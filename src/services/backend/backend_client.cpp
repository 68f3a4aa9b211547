#include "services/backend/backend_client.h"

#include "base/log.h"

namespace fizzwick::services {
namespace {

BackendError Unreadable(std::string_view request, std::string_view problem) {
    return {502, ErrorCode::BadReply, fmt::format("The server's answer could not be read ({}).", problem),
            std::string(request)};
}

/// A status without our error record comes from something in between, such as a proxy. Its 400 says nothing about
/// the account, so it is not passed on as one.
BackendError ReadError(std::string_view request, const BackendReply& reply) {
    std::optional<BackendError> error = TryReadJson<BackendError>(reply.body);
    if (!error) return Unreadable(request, fmt::format("HTTP {}", reply.status));
    error->httpStatus = reply.status;
    error->request = request;
    return *error;
}

}  // namespace

BackendClient::BackendClient(std::unique_ptr<BackendTransport> transport) : transport_(std::move(transport)) {}

void BackendClient::Post(std::string body, Expected expected) {
    transport_->Send({std::string(expected.name), ticket_, std::move(body)});
    pending_.push_back(std::move(expected));
}

void BackendClient::Service() {
    for (const BackendReply& reply : transport_->Receive()) {
        const Expected expected = std::move(pending_.front());
        pending_.pop_front();
        try {
            Deliver(expected, reply);
        } catch (const std::exception& error) {
            // One screen's fault must not cost the others their answers.
            LogError("Handling the answer to {} failed: {}", expected.name, error.what());
        }
    }
}

void BackendClient::Deliver(const Expected& expected, const BackendReply& reply) {
    if (reply.status != 200) return expected.onError(ReadError(expected.name, reply));
    std::function<void()> callBack;
    try {
        callBack = expected.read(reply.body);
    } catch (const FormatError& error) {
        return expected.onError(Unreadable(expected.name, error.what()));
    }
    callBack();
}

}  // namespace fizzwick::services

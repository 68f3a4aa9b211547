#include "services/backend/http_transport.h"

#include <httplib.h>

#include "base/broken_pipe.h"

namespace fizzwick::services {
namespace {

using namespace std::chrono_literals;

constexpr auto kConnectTimeout = 4s;
constexpr auto kReplyTimeout = 10s;
// Well within the time for which the server keeps an idle connection, so that it never closes one under a call.
constexpr auto kMaxIdle = 2s;
// The calls that queued up behind one that timed out fail with it, and do not each wait their turn.
constexpr auto kOutageMemory = 200ms;
constexpr size_t kMaxReplyBytes = 32 * 1024 * 1024;

std::string Explain(httplib::Error error) {
    switch (error) {
        case httplib::Error::SSLServerVerification: return "The server's certificate is not trusted.";
        case httplib::Error::SSLLoadingCerts: return "The trusted certificates could not be read.";
        case httplib::Error::SSLConnection: return "No secure connection to the server could be made.";
        case httplib::Error::Read:
        case httplib::Error::Write: return "The connection to the server was lost.";
        case httplib::Error::Canceled: return "The server's answer was too large.";
        default: return "The server could not be reached.";
    }
}

class HttpCaller {
public:
    HttpCaller(const ServerAddress& address, const std::filesystem::path& authorityFile) {
        if (address.secure) {
            client_ = std::make_unique<httplib::SSLClient>(address.host, address.port);
            client_->enable_server_certificate_verification(true);
            if (!authorityFile.empty()) client_->set_ca_cert_path(authorityFile.string());
        } else {
            client_ = std::make_unique<httplib::ClientImpl>(address.host, address.port);
        }
        client_->set_keep_alive(true);
        client_->set_tcp_nodelay(true);
        client_->set_connection_timeout(kConnectTimeout);
        client_->set_read_timeout(kReplyTimeout);
        client_->set_write_timeout(kReplyTimeout);
    }

    BackendReply Call(const BackendCall& call) {
        BlockBrokenPipeOnThisThread();
        const auto idle = std::chrono::steady_clock::now() - lastEnded_;
        if (outage_ && idle < kOutageMemory) return *outage_;
        if (idle > kMaxIdle) client_->stop();
        BackendReply reply = Post(call);
        lastEnded_ = std::chrono::steady_clock::now();
        return reply;
    }

    void Interrupt() { client_->stop(); }

private:
    BackendReply Post(const BackendCall& call) {
        httplib::Request request;
        request.method = "POST";
        request.path = std::string(kApiPath) + call.name;
        request.set_header("Content-Type", "application/json");
        if (!call.ticket.empty()) request.set_header("Authorization", "Bearer " + call.ticket);
        request.body = call.body;
        std::string body;
        request.content_receiver = [&](const char* data, size_t size, uint64_t, uint64_t) {
            body.append(data, size);
            return body.size() <= kMaxReplyBytes;
        };

        outage_.reset();
        const auto start = std::chrono::steady_clock::now();
        const httplib::Result result = client_->send(request);
        if (result) return {result->status, std::move(body)};
        BackendReply failure = ErrorReply(ErrorCode::Unreachable, Explain(result.error()));
        if (std::chrono::steady_clock::now() - start >= kConnectTimeout) outage_ = failure;
        return failure;
    }

    std::unique_ptr<httplib::ClientImpl> client_;
    std::chrono::steady_clock::time_point lastEnded_;
    std::optional<BackendReply> outage_;
};

}  // namespace

std::unique_ptr<BackendTransport> MakeHttpTransport(const ServerAddress& address,
                                                    const std::filesystem::path& authorityFile) {
    const auto caller = std::make_shared<HttpCaller>(address, authorityFile);
    return std::make_unique<ThreadedTransport>([caller](const BackendCall& call) { return caller->Call(call); },
                                               [caller] { caller->Interrupt(); });
}

}  // namespace fizzwick::services

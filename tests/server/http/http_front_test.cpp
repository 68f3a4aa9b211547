#include <arpa/inet.h>
#include <poll.h>

#include <list>

#include "server/backend/backend_rig.h"
#include "server/network_server.h"
#include "services/backend/http_transport.h"
#include "support/throws.h"

namespace fizzwick::server {
namespace {

using namespace services;
using namespace std::chrono_literals;
using namespace testing;

/// A client that sends whatever it likes, from an address of its own on loopback.
class RawClient {
public:
    explicit RawClient(uint16_t port, const char* from = "127.0.0.1") : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {inet_addr(from)}};
        EXPECT_EQ(bind(socket_.Handle(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        address = {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(socket_.Handle(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }

    bool Send(std::string_view bytes) { return send(socket_.Handle(), bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0; }

    bool HasAnswer(std::chrono::milliseconds within) const {
        pollfd waited{.fd = socket_.Handle(), .events = POLLIN};
        return poll(&waited, 1, static_cast<int>(within.count())) > 0;
    }

    /// All that comes until the server hangs up.
    std::string Exchange(std::string_view request) {
        Send(request);
        std::string answer;
        char buffer[4096];
        while (HasAnswer(30s)) {
            const ssize_t count = recv(socket_.Handle(), buffer, sizeof buffer, 0);
            if (count <= 0) return answer;
            answer.append(buffer, count);
        }
        return "still open";
    }

private:
    Socket socket_;
};

constexpr std::string_view kHealth = "GET /health HTTP/1.1\r\n\r\n";

class HttpFrontTest : public Test {
protected:
    uint16_t Start() {
        // The UDP side of a free TCP port may be taken.
        for (int attempt = 0;; ++attempt) {
            try {
                return server.emplace(http, TestOptions(folder / "data"), clock).Address().port;
            } catch (const Error&) {
                if (attempt == 3) throw;
            }
        }
    }

    TestClient Connect(const std::filesystem::path& authority = {}) {
        return TestClient(MakeHttpTransport(server->Address(), authority));
    }

    /// Self-signed, as NAME.pem and NAME.key.
    void MakeCertificate(const std::string& name, const std::string& host) {
        const std::string command = fmt::format(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN={1} "
            "-addext subjectAltName={2} -out '{0}.pem' -keyout '{0}.key' 2>/dev/null",
            (folder / name).string(), name, host);
        ASSERT_EQ(std::system(command.c_str()), 0);
        http.certificateFile = folder / (name + ".pem");
        http.keyFile = folder / (name + ".key");
    }

    TempFolder folder;
    SystemClock clock;
    HttpOptions http;
    std::optional<NetworkServer> server;
};

TEST_F(HttpFrontTest, CarriesCallsAndRefusalsAndReportsAServerThatIsGone) {
    const uint16_t port = Start();
    EXPECT_THAT(RawClient(port).Exchange(kHealth), AllOf(StartsWith("HTTP/1.1 200"), HasSubstr("\"ok\"")));
    EXPECT_THAT(RawClient(port).Exchange("GET /recover HTTP/1.1\r\n\r\n"), HasSubstr("api/ResetPassword"));
    TestClient game = Connect();
    EXPECT_EQ(game.Fails(LoginWithCustomID{.CustomId = "pc"}), ErrorCode::AccountNotFound);
    game.SignIn("pc");
    EXPECT_EQ(game.Fails(UpdateUserData{{{"big", std::string(4 * kMaxRequestBytes, 'x')}}}), ErrorCode::TooLarge);
    EXPECT_THAT(game.Call(GetCatalogItems{}).Catalog, SizeIs(Gt(50)));

    server.reset();
    EXPECT_EQ(game.Fails(GetCatalogItems{}), ErrorCode::Unreachable);
    EXPECT_EQ(game.lastError.httpStatus, 503);
}

TEST_F(HttpFrontTest, TheClientTrustsOnlyACertificateThatIsSignedAndForThatHost) {
    const LoginWithCustomID login{.CustomId = "pc", .CreateAccount = true};
    MakeCertificate("elsewhere", "DNS:elsewhere.example");
    Start();
    EXPECT_EQ(Connect(http.certificateFile).Fails(login), ErrorCode::Unreachable);

    MakeCertificate("right", "IP:127.0.0.1");
    const uint16_t port = Start();
    for (const std::filesystem::path& authority : {std::filesystem::path(), folder / "elsewhere.pem"}) {
        TestClient wary = Connect(authority);
        EXPECT_EQ(wary.Fails(login), ErrorCode::Unreachable);
        EXPECT_THAT(wary.lastError.message, HasSubstr("certificate is not trusted"));
    }
    EXPECT_THAT(RawClient(port).Exchange(kHealth), Not(HasSubstr("ok")));
    TestClient game = Connect(http.certificateFile);
    EXPECT_TRUE(game.Call(login).NewlyCreated);
    EXPECT_THAT(game.Call(GetCatalogItems{}).Catalog, SizeIs(Gt(50)));

    http.keyFile = folder / "elsewhere.key";
    EXPECT_THAT([&] { Start(); }, FailsSaying("cannot use the TLS key"));
}

TEST_F(HttpFrontTest, MalformedAndOversizedRequestsGetA4xxWithAReason) {
    const uint16_t port = Start();
    const std::string post = "POST /api/GetTitleNews HTTP/1.1\r\nConnection: close\r\n";
    std::string endlessHeaders = post;
    while (endlessHeaders.size() < 2 * kMaxRequestBytes) endlessHeaders += "More: " + std::string(1000, 'x') + "\r\n";
    const std::pair<std::string, const char*> cases[] = {
        {"nonsense\r\n\r\n", "400"},
        {"GET /nothing HTTP/1.1\r\n\r\n", "404"},
        {"DELETE /health HTTP/1.1\r\n\r\n", "404"},
        {"POST /api/" + std::string(8000, 'x') + " HTTP/1.1\r\nContent-Length: 0\r\n\r\n", "413"},
        {post + "\r\n", "400"},
        {post + "Content-Length: -1\r\n\r\n", "400"},
        {post + "Content-Length: 99999999999\r\n\r\n", "413"},
        {post + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", "400"},
        {post + "Content-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", "400"},
        {post + "Transfer-Encoding: chunked\r\n\r\nzz\r\n{}\r\n", "400"},
        {post + "Content-Length: 2\r\nContent-Length: 40\r\n\r\n{}", "400"},
        {post + "Content-Length: 2\r\nContent-Length: 2\r\n\r\n{}", "400"},
        {post + "Content-Length: 2\r\nTransfer-Encoding : chunked\r\n\r\n{}", "400"},
        {"GET /health HTTP/1.1\r\nContent-Length: 24\r\n\r\nGET /recover HTTP/1.1\r\n\r\n", "400"},
        {post + "Content-Encoding: gzip\r\nContent-Length: 2\r\n\r\n{}", "400"},
        {post + "Content-Length: 2\r\n\r\n{]", "400"},
        {post + "Range: bytes=0-1,0-1\r\nContent-Length: 2\r\n\r\n{}", "401"},
        {post + "Range: bytes=0-" + std::string(8000, '1') + "\r\nContent-Length: 2\r\n\r\n{}", "4"},
        {endlessHeaders, "400"},
    };
    for (const auto& [request, status] : cases) {
        EXPECT_THAT(RawClient(port).Exchange(request),
                    AllOf(StartsWith(std::string("HTTP/1.1 ") + status), HasSubstr("\"message\":")))
            << request.substr(0, 120);
    }
}

TEST_F(HttpFrontTest, AClientThatTricklesIsDroppedWhileOthersAreServed) {
    http.limits.requestTime = 1s;
    const uint16_t port = Start();
    RawClient slow(port);
    slow.Send("GET /health HTTP/1.1\r\nEndless: ");
    EXPECT_THAT(RawClient(port).Exchange(kHealth), StartsWith("HTTP/1.1 200"));
    int bytes = 0;
    while (bytes < 600 && !slow.HasAnswer(50ms) && slow.Send("x")) ++bytes;
    EXPECT_THAT(slow.Exchange(""), StartsWith("HTTP/1.1 400"));
    EXPECT_LT(bytes, 600);
}

TEST_F(HttpFrontTest, AnAddressThatFloodsOrHoardsConnectionsIsTurnedAwayAlone) {
    http.limits = {.connections = 64,
                   .connectionsPerAddress = 16,
                   .requestsPerAddress = {.perSecond = 0, .most = 5},
                   .trustLoopback = false,
                   .idleTime = 60s};
    const uint16_t port = Start();
    std::list<RawClient> hoard;
    for (int i = 0; i < 100; ++i) hoard.emplace_back(port, "127.0.0.2");
    EXPECT_EQ(hoard.back().Exchange(""), "");

    for (int i = 0; i < 5; ++i) EXPECT_THAT(RawClient(port, "127.0.0.3").Exchange(kHealth), StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(RawClient(port, "127.0.0.3").Exchange(kHealth), StartsWith("HTTP/1.1 429"));
    EXPECT_NO_THROW(Connect().SignIn("pc"));
}

}  // namespace
}  // namespace fizzwick::server

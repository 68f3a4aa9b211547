#pragma once

// A backend on virtual time, and players who reach it through the real client.

#include <gmock/gmock.h>

#include "server/backend/backend.h"
#include "server/economy/inventory.h"
#include "services/backend/backend_client.h"
#include "support/temp_folder.h"

namespace fizzwick::server {

/// A client that waits for each answer.
class TestClient : public Owner {
public:
    explicit TestClient(std::unique_ptr<services::BackendTransport> transport) : client(std::move(transport)) {}

    /// Throws the failure's report.
    template <class Request>
    typename Request::Result Call(const Request& request) {
        std::optional<typename Request::Result> result;
        client.Send(request, {this, [&](const typename Request::Result& answer) { result = answer; }}, KeepError());
        AwaitAnswers();
        if (!result) throw Error(lastError.Report());
        return *result;
    }

    /// The code that the request fails with, if it does.
    template <class Request>
    std::optional<ErrorCode> Fails(const Request& request) {
        bool succeeded = false;
        client.Send(request, {this, [&] { succeeded = true; }}, KeepError());
        AwaitAnswers();
        return succeeded ? std::nullopt : std::optional(lastError.code);
    }

    /// Calls a cloud function, and throws if it is refused.
    template <class Result = Json>
    Result Run(const std::string& function, Json parameter = {}) {
        return FromJson<Result>(RunForJson(function, std::move(parameter)));
    }

    /// The code that the cloud function is refused with, if it is.
    std::optional<ErrorCode> Refuses(std::string function, Json parameter = {});

    /// Makes the account if need be, and completes it as the game does.
    void SignIn(const std::string& device);

    int Balance(std::string_view currency);
    int Count(std::string_view itemId);
    services::PlayerProgress Progress();

    /// Starts an order and pays for it. Returns the id to confirm.
    std::string Order(const std::string& itemId, const std::string& currency = "GO");

    services::BackendClient client;
    services::BackendError lastError;
    std::string id;

private:
    Callback<const services::BackendError&> KeepError();
    void AwaitAnswers();
    Json RunForJson(const std::string& function, Json parameter);
};

/// A parameter with one member.
inline Json With(std::string name, Json value) {
    return Json::Object({{std::move(name), std::move(value)}});
}

/// With a fixed seed and a cheap password hash.
ServerOptions TestOptions(const std::filesystem::path& dataFolder);

class BackendTest : public testing::Test {
protected:
    BackendTest() { Restart(); }

    /// As a shared server, which credits a match only as it plays it again, or a player's own, which trusts its game.
    void Restart(bool shared = false) {
        ServerOptions options = TestOptions(folder.Path());
        options.shared = shared;
        backend.emplace(options, clock);
    }

    TestClient Connect(std::string address = "10.0.0.1");
    TestClient NewPlayer(const std::string& device = "device");

    /// Changes an account behind the rules' back.
    void Edit(const TestClient& client, const std::function<void(Player&)>& change);
    void Give(const TestClient& client, std::string_view currency, int amount);
    void Give(const TestClient& client, std::string_view itemId);

    const Content& GetContent() { return backend->GetWorld().content; }

    TempFolder folder;
    ManualClock clock;
    std::optional<Backend> backend;
};

}  // namespace fizzwick::server

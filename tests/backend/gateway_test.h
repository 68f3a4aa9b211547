#pragma once

#include <map>
#include <set>

#include <gmock/gmock.h>

#include "backend/play_fab_manager.h"
#include "base/files.h"
#include "drive/driver.h"
#include "framework/framework.h"
#include "server/embedded_server.h"

namespace fizzwick {

/// The whole game, with a test standing between it and its own server. A call goes by the name of its request, or of
/// its cloud function.
class GatewayTest : public testing::Test, public Owner {
protected:
    GatewayTest() {
        game.Options().game.services.intercept = [this](const services::BackendCall& call) {
            const bool isFunction = call.name == services::ExecuteCloudScript::kName;
            calls.push_back(isFunction ? Json::Parse(call.body).At("FunctionName").AsText() : call.name);
            if (lost.erase(calls.back()) > 0) {
                game.GetApp().Get<server::EmbeddedServer>().Handle(call);
                return std::optional(services::ErrorReply(services::ErrorCode::Unreachable, "The answer was lost"));
            }
            const auto reply = replies.find(calls.back());
            return reply == replies.end() ? std::nullopt : std::optional(reply->second);
        };
    }

    static PlayFabManager& Gateway() { return *PlayFabManager::Instance(); }

    void Answer(const std::string& call, const auto& result) { replies[call] = {200, WriteJson(result)}; }
    void Return(const std::string& function, Json result) { Answer(function, ScriptAnswer{std::move(result), {}, {}}); }
    void Refuse(const std::string& function) { Answer(function, ScriptAnswer{{}, {}, {{.Message = "Refused"}}}); }

    void Fail(const std::string& call) {
        replies[call] = services::ErrorReply(services::ErrorCode::ServerFault, "Out of order");
        game.Allow("Out of order");
    }

    /// The next such call reaches the server, which does what it asks, and its answer is lost on the way back.
    void Lose(const std::string& call) {
        lost.insert(call);
        game.Allow("The answer was lost");
    }

    void Restart() {
        game.Stop();
        game.SignIn();
    }

    /// As a player who has been here before.
    void OpenMainMenu() {
        game.SignIn();
        Restart();
        game.Wait("Main");
        game.Run(1);
    }

    /// Until every request, and whatever follows from it, is answered.
    void Settle() {
        EXPECT_TRUE(game.RunUntil([] { return PlayFabManager::Client().Pending() == 0; }));
        EXPECT_EQ(Gateway().RunningRequests(), 0);
    }

    /// What the callback of a call was told, if anything.
    template <class T>
    std::optional<T> Outcome(const std::function<void(Callback<T>)>& call) {
        std::optional<T> outcome;
        const Lifetime waiting;
        call({&waiting, [&](T value) { outcome = value; }});
        Settle();
        return outcome;
    }

    std::string Analytics() { return ReadTextFile(game.GetHost().DataFolder() / "analytics/events.jsonl"); }

    std::map<std::string, services::BackendReply> replies;
    std::set<std::string> lost;
    std::vector<std::string> calls;
    Driver game;
};

}  // namespace fizzwick

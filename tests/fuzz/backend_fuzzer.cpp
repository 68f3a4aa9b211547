// Sends the backend well-formed calls with values swapped for the fuzzer's, and raw bytes, as one of two signed-in
// players. Whatever comes, the reply must be JSON and no fault of the server's.

#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstdlib>

#include "server/backend/backend.h"
#include "support/temp_folder.h"

namespace fizzwick::server {
namespace {

using namespace services;

// Records pass over members that they do not know, so one example serves every request, and one every function.
constexpr std::string_view kRequest = R"({
    "CustomId": "pc", "AndroidDeviceId": "phone", "IdentityToken": "token", "CreateAccount": true, "ForceLink": true,
    "Username": "Ada", "Email": "ada@example.org", "EmailAddress": "ada@example.org", "Password": "secret",
    "DisplayName": "Ada", "DeviceToken": "push", "Code": "code", "PlayFabId": "", "Keys": ["dev"], "Data": {"key": "value"},
    "Permission": 1, "StatisticName": "Kills", "StartPosition": 0, "MaxResultsCount": 3, "ContainerItemInstanceId": "1",
    "Items": [{"ItemId": "box.small", "Quantity": 1}], "OrderId": "", "ProviderName": "TitleFIZZ", "Currency": "GO"})";
constexpr std::string_view kPlainArguments = R"({
    "id": 1, "xp": 5, "nameContains": "", "questName": "Quests/PlaceBombs", "itemID": "Gold_250", "key": "PlayerStats"})";
constexpr std::string_view kEncodedArguments = R"({
    "matchResult": {"GameMode": "Ranked", "XP": 65, "PlayerCount": 4, "WinsRequired": 3, "DrawCount": 0, "KillCount": 1, "Rank": 1},
    "request": {"Guid": "stun-ability", "Level": 1}, "TableIds": ["Common"],
    "playerStats": {"playerStats": [{"intValue": 99, "playerStatString": "BombsPlaced"}]},
    "updatedNotifications": {"newsWithNotification": ["news"]},
    "friendRequests": [{"userId": ""}], "friendRequest": {"userId": ""}, "friendRequestUser": {"userId": ""},
    "friend": {"userId": ""}})";

// Owns one backend and two signed-in players. The order of the members matters: the backend is
// built from the folder and the clock above it, and catalog_ refers into the backend.
class Arena {
public:
    void Play(FuzzedDataProvider& input) {
        // A reset password, or a long wait, may have ended the sessions.
        for (size_t i = 0; i < players_.size(); ++i) SignIn(i);
        for (int calls = 0; calls < 8 && input.remaining_bytes() > 0; ++calls) {
            // Zero is listed twice, so half the picks leave the clock alone; the others move it by
            // 30 seconds or an hour.
            clock_.Advance(std::chrono::seconds(input.PickValueInArray({0, 0, 30, 3600})));
            Check(MakeCall(input));
        }
    }

private:
    // Tries the ticket on a simple call and keeps it if the reply is 200. Otherwise, as on the
    // first run when the ticket is still empty, it makes a new account under a random id.
    void SignIn(size_t player) {
        if (backend_.Handle({"GetPlayerProfile", players_[player].SessionTicket, "{}"}).status == 200) return;
        const LoginWithCustomID login{.CustomId = RandomToken(), .CreateAccount = true};
        players_[player] =
            ReadJson<LoginResult>(backend_.Handle({"LoginWithCustomID", "", WriteJson(login)}, "own").body);
        // Only player 0 is a developer, so calls run both with and without that right. A new
        // account has to be given it again.
        if (player == 0) backend_.MakeDeveloper(players_[player].PlayFabId);
    }

    static std::string PickName(FuzzedDataProvider& input, const auto& table) {
        return std::string(std::next(table.begin(), input.ConsumeIntegralInRange<int>(0, table.size() - 1))->first);
    }

    // Of five choices, one sends raw text to a handler, two send a varied request and two call a
    // cloud function. A braced list is evaluated from left to right, so the name takes its bytes
    // before the body does.
    BackendCall MakeCall(FuzzedDataProvider& input) {
        const std::string& ticket = players_[input.ConsumeBool()].SessionTicket;
        switch (input.ConsumeIntegralInRange(0, 4)) {
            case 0: return {PickName(input, backend_.GetRoutes().handlers), ticket, input.ConsumeRandomLengthString()};
            case 1:
            case 2: return {PickName(input, backend_.GetRoutes().handlers), ticket, Vary(input, request_).Dump()};
            default: return {"ExecuteCloudScript", ticket, WriteJson(MakeFunctionCall(input))};
        }
    }

    ExecuteCloudScript MakeFunctionCall(FuzzedDataProvider& input) {
        ExecuteCloudScript call{PickName(input, backend_.GetRoutes().functions), Vary(input, plainArguments_)};
        // Vary may have replaced the whole object by a number, a string or nothing, and then there
        // is nowhere to put the arguments.
        if (!call.FunctionParameter.IsObject()) return call;
        for (const JsonMember& argument : encodedArguments_.Members()) {
            // These arguments travel as JSON text inside a string, hence Dump: the function gets
            // friend as a string that holds an object.
            call.FunctionParameter.Set(argument.name, Vary(input, argument.value).Dump());
        }
        return call;
    }

    // Copies the example, but at every value, nested ones included, a byte decides whether to
    // replace it. Six remainders of 64 do, about one in eleven, so much of a request stays well
    // formed. A spent input yields zeros, which fall to the default, so the rest is copied
    // unchanged.
    Json Vary(FuzzedDataProvider& input, const Json& example) {
        switch (input.ConsumeIntegral<uint8_t>() % 64) {
            case 1: return input.ConsumeIntegral<int>();
            case 2: return input.PickValueInArray({INT_MIN, -1, 0, 2, INT_MAX});
            case 3: return input.ConsumeRandomLengthString(40);
            case 4: return {};
            case 5: return players_[input.ConsumeBool()].PlayFabId;
            case 6: return catalog_[input.ConsumeIntegralInRange<size_t>(0, catalog_.size() - 1)].ItemId;
            default: break;
        }
        Json varied = example.IsObject() || example.IsArray() ? Json() : example;
        if (example.IsObject()) {
            for (const JsonMember& member : example.Members()) varied.Set(member.name, Vary(input, member.value));
        } else if (example.IsArray()) {
            for (const Json& item : example.Items()) varied.Add(Vary(input, item));
        }
        return varied;
    }

    void Check(const BackendCall& call) {
        const BackendReply reply = backend_.Handle(call);
        const Json body = Json::Parse(reply.body);
        // A refusal below 500 must say why: 400 with a message passes, while 400 with an empty one
        // aborts, which the fuzzer reports as a crash.
        if (reply.status >= 500 || (reply.status != 200 && body.At("message").AsText().empty())) std::abort();
        // An order id from a reply goes into later requests, so that calls which need an existing
        // order can name one. It is kept for later inputs too.
        if (const Json* order = body.Find("OrderId")) request_.Set("OrderId", *order);
    }

    TempFolder folder_;
    ManualClock clock_;
    Backend backend_{{.dataFolder = folder_.Path(), .seed = 1, .passwordCost = {.n = 2}}, clock_};
    const std::vector<CatalogItem>& catalog_ = backend_.GetWorld().content.catalog;
    std::array<LoginResult, 2> players_;
    Json request_ = Json::Parse(kRequest);
    const Json plainArguments_ = Json::Parse(kPlainArguments);
    const Json encodedArguments_ = Json::Parse(kEncodedArguments);
};

}  // namespace
}  // namespace fizzwick::server

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Kept from input to input, so that accounts grow rich enough to reach the later rules.
    static fizzwick::server::Arena arena;
    FuzzedDataProvider input(data, size);
    arena.Play(input);
    return 0;
}

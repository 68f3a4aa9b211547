/*
 * Turns the game's asynchronous client into one that blocks, and ties it to a backend in the same
 * process. Each request is sent with callbacks that store its answer or error, and AwaitAnswers
 * then services the client until nothing is pending. Edit and both forms of Give bypass the
 * requests and change an account directly in the store.
 */
#include "server/backend/backend_rig.h"

namespace fizzwick::server {

using namespace services;

Callback<const BackendError&> TestClient::KeepError() {
    // A later success does not clear lastError, so it means something only right after a failure.
    return {this, [this](const BackendError& error) { lastError = error; }};
}

void TestClient::AwaitAnswers() {
    for (client.Service(); client.Pending() > 0; client.Service()) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

Json TestClient::RunForJson(const std::string& function, Json parameter) {
    const ExecuteCloudScriptResult result = Call(ExecuteCloudScript{function, std::move(parameter)});
    // Call has already thrown if the request itself failed; this is the function's own refusal
    // inside a request that succeeded.
    if (result.Error) throw Error("{} was refused: {}", function, result.Error->Message);
    return result.FunctionResult;
}

std::optional<ErrorCode> TestClient::Refuses(std::string function, Json parameter) {
    const ExecuteCloudScriptResult result = Call(ExecuteCloudScript{std::move(function), std::move(parameter)});
    if (!result.Error) return std::nullopt;
    // A refused function must not hand back a result as well.
    EXPECT_TRUE(result.FunctionResult.IsNull());
    return result.Error->Code;
}

void TestClient::SignIn(const std::string& device) {
    // Works for a new device and a known one alike. Edit needs the id that is kept here.
    id = Call(LoginWithCustomID{.CustomId = device, .CreateAccount = true}).PlayFabId;
    Run("Init");
}

int TestClient::Balance(std::string_view currency) {
    // Throws if the currency is missing, rather than passing it off as a balance of zero.
    return FindAmount(Call(GetUserInventory{}).VirtualCurrency, currency).value();
}

int TestClient::Count(std::string_view itemId) {
    return static_cast<int>(std::ranges::count(Call(GetUserInventory{}).Inventory, itemId, &ItemInstance::ItemId));
}

PlayerProgress TestClient::Progress() {
    return ReadJson<PlayerProgress>(Call(GetUserReadOnlyData{}).Data.at("playerProgress"));
}

std::string TestClient::Order(const std::string& itemId, const std::string& currency) {
    const std::string orderId = Call(StartPurchase{{{.ItemId = itemId}}}).OrderId;
    return Call(PayForPurchase{orderId, "Title" + client.TitleId(), currency}).OrderId;
}

ServerOptions TestOptions(const std::filesystem::path& dataFolder) {
    return {.dataFolder = dataFolder, .seed = 1, .passwordCost = {.n = 16}};
}

TestClient BackendTest::Connect(std::string address) {
    // Looks the backend up at each call, so a client outlives Restart but must not outlive the
    // fixture.
    return TestClient(std::make_unique<InlineTransport>(
        [this, address = std::move(address)](const BackendCall& call) { return backend->Handle(call, address); }));
}

TestClient BackendTest::NewPlayer(const std::string& device) {
    TestClient player = Connect();
    player.SignIn(device);
    return player;
}

void BackendTest::Edit(const TestClient& client, const std::function<void(Player&)>& change) {
    // The player is loaded and changed within one transaction.
    backend->GetWorld().store.Transact([&] {
        Player player(backend->GetWorld(), client.id);
        change(player);
    });
}

void BackendTest::Give(const TestClient& client, std::string_view currency, int amount) {
    Edit(client, [&](Player& player) { Inventory(player).Credit(currency, amount); });
}

void BackendTest::Give(const TestClient& client, std::string_view itemId) {
    Edit(client, [&](Player& player) { Inventory(player).Grant(itemId); });
}

}  // namespace fizzwick::server

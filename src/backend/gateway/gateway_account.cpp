#include "backend/gateway/gateway_account.h"

#include "backend/play_fab_manager.h"
#include "framework/core/account.h"

namespace fizzwick {
namespace {

/// Each answer asks the gateway anew, as the gateway may be a stand-in made on first use, or gone once the game quits.
class GatewayAccount final : public Account {
public:
    bool IsOffline() const override { return PlayFabManager::Instance()->IsOfflineMode; }

    bool PlayerInitialized() const override {
        const Ref<PlayFabManager> gateway = PlayFabManager::Existing();
        return gateway && gateway->PlayerInitialized();
    }

    const TitleData& Titles() const override { return PlayFabManager::Instance()->Data; }
    const PlayerInventory& Inventory() const override { return PlayFabManager::Instance()->Inventory; }
    bool HasSeason() const override { return PlayFabManager::Instance()->SeasonData.has_value(); }
    Signal<>& OnPlayerInitialized() override { return PlayFabManager::Instance()->OnPlayerInitialized; }
    bool InScenes() const override { return static_cast<bool>(FindComponent<PlayFabManager>()); }
};

}  // namespace

void ProvideGatewayAccount(App& app) {
    app.Provide<Account>(std::make_shared<GatewayAccount>());
}

}  // namespace fizzwick

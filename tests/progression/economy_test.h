#pragma once

#include "backend/gateway_test.h"
#include "server/backend/player.h"
#include "server/economy/inventory.h"
#include "server/embedded_server.h"

namespace fizzwick {

/// The main menu of a player whose account a test may change behind the game's back.
class EconomyTest : public GatewayTest {
protected:
    void SetUp() override {
        game.SignIn();
        game.Click("Apply");
        game.Wait("Main");
        game.Run(0.6);
    }

    /// The game then reads its inventory and season again.
    void EditAccount(const std::function<void(server::Player&)>& change) {
        server::World& world = game.GetApp().Get<server::EmbeddedServer>().server->backend.GetWorld();
        world.store.Transact([&] {
            server::Player player(world, Gateway().Profile.PlayfabID);
            change(player);
        });
        Gateway().GetPlayerInventory();
        Gateway().GetSeasonData();
        Settle();
    }

    void GiveCoins(int coins) {
        EditAccount([&](server::Player& player) { server::Inventory(player).Credit("GO", coins); });
    }

    void Open(const std::string& button, std::string_view layer) {
        game.Click("Main/Container/" + button);
        game.Wait(layer);
        game.Run(0.3);
    }

    int CountCalls(const std::string& name) const { return static_cast<int>(std::ranges::count(calls, name)); }
};

}  // namespace fizzwick

/*
 * Brings an account up to date at login: it gives whatever part of the starter kit is still owed,
 * runs the level code with zero XP and moves the player into the current season. A stored list of
 * ids already given lets this be repeated without giving anything twice. Two developer functions
 * take progress back, one by emptying the stored levels, the other by removing cosmetic parts.
 */
#include "server/progression/player_setup.h"

#include <algorithm>

#include "server/backend/routes.h"
#include "server/economy/inventory.h"
#include "server/progression/levels.h"
#include "server/progression/seasons.h"

namespace fizzwick::server {
namespace {

using namespace services;

struct StarterNote {
    static constexpr std::string_view kKey = "starterKit";

    /// The currencies and items given so far, so that what joins the kit later reaches old accounts too, once.
    std::vector<std::string> given;

    void Members(JsonMembers& member) { member("given", given); }
};

void GiveStarterKit(Player& player) {
    auto note = player.Load<StarterNote>();
    // Currencies and items share this one list, so a currency and an item must not have the same
    // id, or the item would count as given already.
    const auto firstTime = [&](const std::string& id) {
        if (std::ranges::count(note.given, id)) return false;
        note.given.push_back(id);
        return true;
    };
    Inventory inventory(player);
    for (const auto& [currency, amount] : player.content.starterKit.currencies) {
        if (firstTime(currency)) inventory.Credit(currency, amount);
    }
    for (const std::string& itemId : player.content.starterKit.items) {
        if (firstTime(itemId)) inventory.Grant(itemId);
    }
    player.Save(note);
}

void CompleteAccount(Player& player) {
    GiveStarterKit(player);
    AddXp(player, 0);
    EnterCurrentSeason(player);
}

void ResetLevels(CloudCall& call) {
    call.player.Write(DataArea::ReadOnly, kPlayerProgressKey, "{}", true);
    AddXp(call.player, 0);
    call.Log("The level and all abilities were reset.");
}

void RemoveEarnedParts(CloudCall& call) {
    const Content& content = call.player.content;
    Inventory inventory(call.player);
    for (const ItemInstance& item : inventory.Items()) {
        const bool part = IsCosmetic(content.Item(item.ItemId)) && !item.ItemClass.ends_with("Color");
        // Starter items stay, because the note still lists them as given and the next login would
        // not replace them.
        if (!part || std::ranges::count(content.starterKit.items, item.ItemId)) continue;
        inventory.Remove(item);
        call.Log("Removed " + item.ItemId);
    }
}

}  // namespace

void AddPlayerSetupRoutes(Routes& routes) {
    routes.AddFunction("Init", CompleteAccount);
    routes.AddDeveloperFunction("resetPlayerProgress", ResetLevels);
    routes.AddDeveloperFunction("removeBodyPartsFromInventory", RemoveEarnedParts);
}

}  // namespace fizzwick::server

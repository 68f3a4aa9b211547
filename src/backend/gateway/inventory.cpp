// What the player owns, what there is to own, and the boxes and boosts that turn one into the other.

#include "backend/play_fab_manager.h"
#include "engine/host.h"
#include "framework/core/events.h"

namespace fizzwick {

using services::BackendError;
using services::CatalogItem;
using services::UserInventoryResult;

// Decides both which owned items enter the Inventory and which bundles the shop lists.
bool PlayFabManager::SeesEditorItems() const {
    return Dev || Host::Current().IsEditor();
}

// Replaces the whole Inventory rather than merging into it. The event is fired before the
// callback, so a caller that is told true finds the new contents in place and the listeners
// informed. On failure the old contents stay and the callback gets false.
void PlayFabManager::GetPlayerInventory(const Callback<bool>& callback) {
    const auto store = [this, callback](const UserInventoryResult& owned) {
        Inventory = PlayerInventory(owned, SeesEditorItems());
        Events::Instance()->FireOnInventoryUpdate();
        callback(true);
    };
    const auto failed = [callback](const BackendError& error) {
        GenerateErrorMessage("Could not get inventory data", error, Notice::Box);
        callback(false);
    };
    Send(services::GetUserInventory{}, store, failed);
}

// AllItems and Bundles are rebuilt from the answer, while dropTableIds_ only grows and holds a
// table once: containers with {A, B} and {B, C} give A, B, C. GetDropTableItems sends that list,
// so it depends on an answer having arrived here first. After a failure nothing changes and the
// signal is not raised.
void PlayFabManager::RefreshIAPItems() {
    const auto store = [this](const services::CatalogResult& result) {
        AllItems = result.Catalog;
        Bundles.clear();
        for (const CatalogItem& item : AllItems) {
            if (IsBundleClass(item.ItemClass, SeesEditorItems())) Bundles.push_back(item);
            if (!item.Container) continue;
            for (const std::string& table : item.Container->ResultTableContents) {
                if (std::ranges::find(dropTableIds_, table) == dropTableIds_.end()) dropTableIds_.push_back(table);
            }
        }
        OnShopItemsRefreshed.Raise();
    };
    Send(services::GetCatalogItems{}, store, [](const BackendError& error) { LogError("{}", error.Report()); });
}

// The pointer leads into AllItems, so it must not be kept past the next catalog answer, which
// assigns that list anew. Null means that no item has this ID.
const CatalogItem* PlayFabManager::GetItem(std::string_view itemID) const {
    const auto item = std::ranges::find(AllItems, itemID, &CatalogItem::ItemId);
    return item == AllItems.end() ? nullptr : &*item;
}

void PlayFabManager::GetDropTableItems() {
    const auto store = [this](const ScriptAnswer& answer) {
        if (!answer.FunctionResult.IsText()) return GenerateErrorMessage("GetDropTableItems returned no tables");
        // If the text cannot be decoded, the former tables stay in use.
        DropTables = DecodeResult<services::DropTableContainer>(answer).value_or(DropTables);
        DropTables.CalculateDropChances();
    };
    Send(services::ExecuteCloudScript{"GetDropTableItems", TextParameter("TableIds", dropTableIds_), Revision}, store,
         Reporting("GetDropTableItems failed"));
}

void PlayFabManager::GetNumberLootBoxesInInventory(const Callback<int>& callback) {
    // A known count above zero is answered at once, so the callback may run before this method
    // returns. Zero is checked with the server, by counting the instances of the loot box class. A
    // failed request gives -1, which callers can tell from owning none.
    if (Inventory.LootBoxCount > 0) return callback(Inventory.LootBoxCount);
    const auto count = [callback](const UserInventoryResult& owned) {
        callback(
            static_cast<int>(std::ranges::count(owned.Inventory, kLootBoxClass, &services::ItemInstance::ItemClass)));
    };
    const auto failed = [callback](const BackendError& error) {
        GenerateErrorMessage("Could not get the LootBox count", error);
        callback(-1);
    };
    Send(services::GetUserInventory{}, count, failed);
}

void PlayFabManager::OpenLootBox(const Callback<const services::LootboxContent&>& callback, const Callback<>& failed,
                                 const std::string& nameContains) {
    const auto opened = [this, callback, failed](const ScriptAnswer& answer) {
        const bool refused = ReportScriptError(answer);
        LogScriptLines(answer);
        // Content is missing after a refusal, an empty result or an unreadable one; all three end
        // in failed().
        const auto content = refused ? std::nullopt : DecodeResult<services::LootboxContent>(answer);
        // The server has taken the box. Should the read below fail, the menu must still not offer it again.
        if (content) Inventory.LootBoxCount = std::max(Inventory.LootBoxCount - 1, 0);
        // A refusal may follow an answer that was lost, after the box had opened: what is left is read either way.
        GetPlayerInventory();
        if (!content) return failed();
        LogInfo("[Lootbox] Function result: {}", answer.ResultText());
        callback(*content);
    };
    CallFunction("OpenLootBox", Json::Object({{"nameContains", nameContains}}), opened,
                 [this, failed](const BackendError& error) {
                     // Without an answer nobody knows whether the box was opened, so the count is
                     // not lowered here and the inventory is read again to settle it.
                     LogError("Unable to Open lootbox {}", error.Report());
                     GetPlayerInventory();
                     failed();
                 });
}

void PlayFabManager::GrantTemporaryBoost(std::string function, std::string_view kind) {
    LogInfo("Boosts, Grant Temporary {} Boost", kind);
    CallFunction(
        std::move(function), {}, [this](const auto&) { GetPlayerInventory(); },
        Logging(fmt::format("Could not grant temporary {} Boost", kind)));
}

// The kind becomes part of an item name: "Coin" looks for "Coin_Boost_02_Consumable". The search
// runs from the back, so of two matching entries the later one is used up, and its key is what the
// server is sent. Without a match no request is made.
void PlayFabManager::UseTemporaryBoost(std::string_view kind) {
    const std::string consumable = fmt::format("{}_Boost_02_Consumable", kind);
    const auto isBoost = [&](const auto& entry) { return entry.second == consumable; };
    const auto last = std::find_if(Inventory.Consumables.rbegin(), Inventory.Consumables.rend(), isBoost);
    if (last == Inventory.Consumables.rend()) return LogError("No {} Boost to consume", kind);

    Send(
        services::UnlockContainerInstance{last->first}, [this](const auto&) { GetPlayerInventory(); },
        [kind](const BackendError& error) { LogError("Unable use temporary {}Boost {}", kind, error.Report()); });
}

void PlayFabManager::AddToInventory(const std::string& itemID) {
    LogInfo("Add to inventory");
    // The inventory is read again even after a refusal. Lines of level "Error" are logged as
    // information here, unlike in ReportAllErrors.
    const auto added = [this](const ScriptAnswer& answer) {
        ReportScriptError(answer);
        GetPlayerInventory();
        for (const services::LogStatement& line : answer.Logs) {
            if (line.Level == "Error") LogInfo("{}", line.Message);
        }
    };
    CallFunction("AddItemToPlayerInventory", Json::Object({{"itemID", itemID}}), added,
                 Logging("Add to Inventory failed"));
}

}  // namespace fizzwick

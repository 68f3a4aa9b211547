#pragma once

// What the screens and managers below the gateway ask of the signed-in account. The gateway answers them: the backend's
// install provides it to the App. A game without the backend, such as a test of the menus alone, has no account.

#include "base/signal.h"
#include "engine/scene.h"
#include "framework/records/player_inventory.h"
#include "framework/records/title_data.h"

namespace fizzwick {

class Account {
public:
    virtual ~Account() = default;

    /// The App's, or null where none is provided.
    static Account* Find() { return App::Current().Find<Account>(); }

    /// Once set, it stays for as long as the game runs.
    virtual bool IsOffline() const = 0;
    /// False while there is no gateway yet, and after an offline start.
    virtual bool PlayerInitialized() const = 0;
    virtual const TitleData& Titles() const = 0;
    virtual const PlayerInventory& Inventory() const = 0;
    /// Whether the season's data has been read.
    virtual bool HasSeason() const = 0;
    /// After each login's start-up sequence, and after the offline start.
    virtual Signal<>& OnPlayerInitialized() = 0;
    /// Whether one of the scenes has the gateway itself, rather than a stand-in made on first use.
    virtual bool InScenes() const = 0;
};

}  // namespace fizzwick

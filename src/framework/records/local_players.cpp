#include "framework/records/local_players.h"

#include "base/error.h"
#include "engine/scene.h"
#include "simulation/types.h"

namespace fizzwick {
namespace {

struct LocalPlayersSource {
    std::function<LocalPlayers*()> find;
};

}  // namespace

LocalPlayers* LocalPlayers::Find() {
    const LocalPlayersSource* source = App::Current().Find<LocalPlayersSource>();
    return source && source->find ? source->find() : nullptr;
}

LocalPlayers& LocalPlayers::Current() {
    LocalPlayers* players = Find();
    if (!players) throw Error("No local players: the match is not installed");
    return *players;
}

void LocalPlayers::Provide(App& app, std::function<LocalPlayers*()> find) {
    app.Get<LocalPlayersSource>().find = std::move(find);
}

void LocalPlayers::ClearPlayers() {
    std::erase_if(Players, [](const auto& entry) { return entry.first != 0; });
}

RuntimePlayer* LocalPlayers::GetPlayer(int playerIndex) {
    const auto entry = Players.find(playerIndex);
    return entry == Players.end() ? nullptr : &entry->second;
}

void LocalPlayers::SetDefaultAbilities(RuntimePlayer& player) {
    for (std::string* slot : {&player.AbilityA, &player.AbilityB}) {
        if (slot->empty()) *slot = Simulation::kDummyAbility.Guid;
    }
}

}  // namespace fizzwick

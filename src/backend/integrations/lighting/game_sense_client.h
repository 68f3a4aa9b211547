#pragma once

#include <map>
#include <string>

#include "backend/integrations/lighting/game_sense_effects.h"
#include "base/signal.h"

namespace fizzwick {

/// The game's end of the lighting service: `AppState<GameSenseClient>()`. It drives no device, and only keeps what it
/// is told for whoever would.
struct GameSenseClient {
    struct Game {
        std::string name;
        std::string displayName;
        int iconColor = 0;
    };

    void RegisterGame(Game registered) { game = std::move(registered); }

    /// It replaces an effect of the same name. One without a name is refused.
    void BindEvent(const GameSenseEffect& effect) {
        if (!effect.Name.empty()) events.insert_or_assign(effect.Name, effect);
    }

    /// Nothing happens for an event that is not bound.
    void SendEvent(const std::string& name, int value) const {
        if (const auto bound = events.find(name); bound != events.end()) OnTriggered.Raise(bound->second, value);
    }

    Game game;
    std::map<std::string, GameSenseEffect> events;
    Signal<const GameSenseEffect&, int /*value*/> OnTriggered;
};

}  // namespace fizzwick

#pragma once

namespace fizzwick::inline Brackwen::inline Framework {

/// What the player is about to play, or is playing. The event bus holds it.
enum class GameplayStatus {
    None,
    Menu,
    Game,
    OnlineFour,
    OnlineEight,
    Local,
    Quickplay,
    Tournament = 8,
    Custom,
    BattleRoyale,
    Ranked,
    Tutorial,
};

}  // namespace fizzwick::inline Brackwen::inline Framework

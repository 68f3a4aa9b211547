#pragma once

// Lighting that follows the game: the keys to play with glow during a round, and between rounds everything takes the
// colour of the player's robot.

#include "backend/integrations/lighting/game_sense_client.h"
#include "framework/core/singleton.h"

namespace fizzwick {

/// The scene calls Setup, and InitialGameSenseBindings once the input sets and the first local player exist.
class GameSenseManager : public SceneSingleton<GameSenseManager> {
public:
    void Describe(Fields& fields) override;

    void Setup() const;
    static void InitialGameSenseBindings();
    static void BindAndSetHighlightKeys();
    /// Does nothing without a local player.
    static void BindAndSetAllKeysToBotColor();
    static void SetHighlightKeys();
    static void SetAllKeysToBotColor();

private:
    std::string gameName_;
    std::string gameDisplayName_;
    int iconColor_ = 0;
};

class GameSenseEventHandler : public Component {
    void OnEnable() override;
    void MatchStart();
    void MatchEnd();

    /// Every robot is reset at a round's start, and only the first of them counts.
    bool executed_ = false;
};

}  // namespace fizzwick

#pragma once

// The way from the winner's shot to the podium.

#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/scene.h"

namespace fizzwick {

class CharacterComponent;
class TimelinePlayer;

/// Gives one track of a timeline to the winner.
class WinTimelineDirector : public Component {
public:
    void Describe(Fields& fields) override;

    /// Does nothing when the timeline has no such track.
    void SetWinnerObject(Node& winner);

private:
    Ref<TimelinePlayer> playableDirector_;
    Timeline timelineAsset_;
    std::string trackName_;
};

/// Ends the match when it is enabled, which the winner's timeline does at its end.
class ChangeSceneToVictoryScreen : public Component {
    void OnEnable() override;
};

/// The podium: the winner lands on it, and the next three applaud.
class VictoryScreen : public Component {
public:
    void Describe(Fields& fields) override;

    void StartVictoryScene();

    /// The rigs, in the order of their places. The match-over screen dresses them.
    std::vector<Ref<CharacterComponent>> CharacterComponents;

private:
    void OnEnable() override { StartVictoryScene(); }
};

}  // namespace fizzwick

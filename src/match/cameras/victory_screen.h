#pragma once

// The way from the winner's shot to the podium.

#include <string>
#include <vector>

#include "engine/animation/timeline.h"
#include "engine/scene/component.h"

namespace fizzwick {

class Animator;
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

private:
    void OnEnable() override { StartVictoryScene(); }

    /// In the order of their places.
    std::vector<Ref<Animator>> robots_;
};

}  // namespace fizzwick

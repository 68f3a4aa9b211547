#pragma once

#include <string>
#include <utility>
#include <vector>

#include "match/views/robot_view_base.h"

namespace fizzwick {

/// An effect, and the moment of an ability at which it is shown.
struct AbilityCue {
    enum class Moment { Activated, Deactivated, Step };
    enum class Stay {
        /// Where the robot was.
        Behind,
        WithRobot,
        /// With the robot, until the ability ends.
        Throughout,
    };

    void Describe(Fields& fields);

    /// Its GUID.
    std::string ability;
    Moment when = Moment::Activated;
    /// The ID of the custom event.
    int step = 0;
    Ref<Node> effect;
    Stay stay = Stay::Behind;
};

/// The sparks, dust and confetti by which the eye tells what a robot does. The effects remove themselves.
class RobotEffects : public RobotViewBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    Ref<Node> Spawn(const Ref<Node>& effect) const;
    void Cue(Simulation::AssetRefAbilityData ability, AbilityCue::Moment when, int step = 0);
    void EndLasting();

    void OnActivated(const Simulation::EventAbilityActivated& e);
    void OnDeactivated(const Simulation::EventAbilityDeactivated& e);
    void OnStep(const Simulation::EventAbilityCustomEvent& e);
    void OnPowerUpCollected(const Simulation::EventPowerUpCollected& e);
    void OnSwitchedAbility() { Spawn(switched_); }
    void OnReset() { Spawn(arrival_); }

    std::vector<AbilityCue> cues_;
    Ref<Node> arrival_;
    /// Its first sprite is given the power-up's icon.
    Ref<Node> collected_;
    Ref<Node> switched_;
    Ref<Node> won_;

    std::vector<std::pair<Simulation::AssetRefAbilityData, Ref<Node>>> lasting_;
};

}  // namespace fizzwick

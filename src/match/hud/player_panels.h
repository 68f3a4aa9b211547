#pragma once

// The HUD's panels, each of which shows the state of one robot.

#include <array>
#include <string_view>

#include "engine/scene.h"
#include "simulation/state/entity_ref.h"

namespace fizzwick {

class CrownRow;
class Image;
class Label;
class RobotPortrait;

namespace Simulation {
struct RuntimePlayer;
struct VuzoraVad;
}  // namespace Simulation

/// What both kinds of panel have: a robot, and its two abilities with their cooldowns. A panel is shown exactly while
/// it is bound.
class RobotPanel : public Component {
public:
    Simulation::EntityRefVuzoraVad Vuzoravad() const { return vuzoraVad_; }
    void Deactivate();

protected:
    struct Slot {
        Ref<Image> fill;
        Ref<Image> icon;
    };

    void OnDisable() override { Deactivate(); }
    void Bind(Simulation::EntityRefVuzoraVad man);

    /// Null while unbound, and outside a match.
    const Simulation::VuzoraVad* Robot() const;

    void ResetFills() const;
    void ShowIcons(const Simulation::RuntimePlayer& record) const;
    void ShowFills(const Simulation::VuzoraVad& robot, std::string_view caller) const;

    std::array<Slot, 2> slots_;

private:
    Simulation::EntityRefVuzoraVad vuzoraVad_;
};

/// One player's name, look, wins, kills and abilities.
class PlayerIngameView : public RobotPanel {
public:
    void Describe(Fields& fields) override;

    /// Ignored while the panel is bound.
    void Init(Simulation::EntityRefVuzoraVad man, bool alwaysShowAbilities);
    void ReInitialize(bool alwaysShowAbilities);

private:
    void OnEnable() override;
    void LateUpdate() override;
    void UpdateColorAndTexts(const Simulation::VuzoraVad& robot);
    void ShowNames(const Simulation::VuzoraVad& robot, const Simulation::RuntimePlayer& record) const;
    void ShowColor(Color color) const;

    Ref<Node> loadout_;
    std::array<Ref<Image>, 2> slotImages_;
    Ref<Image> nameImage_;
    Ref<Node> dead_;
    /// The name as it is in the record, for a panel that has room for both.
    Ref<Label> nameText_;
    Ref<Label> playerNameText_;
    Ref<Label> killsText_;
    Ref<CrownRow> crowns_;
    Ref<RobotPortrait> playerPicture_;

    bool alwaysShowAbilities_ = false;
    /// Refreshing waits for the end of the frame: a bot gets its look from the robot's view, in the same events.
    bool stale_ = false;
};

/// The local player's abilities, and whether a bomb is left. The HUD never binds it: the touch buttons show the same.
class LocalPlayerInGameView : public RobotPanel {
public:
    void Describe(Fields& fields) override;

    void Init(Simulation::EntityRefVuzoraVad vuzoraVad);
    void ReInitialize() const;

private:
    void Update() override;

    Ref<Node> bombButtonActive_;
};

}  // namespace fizzwick

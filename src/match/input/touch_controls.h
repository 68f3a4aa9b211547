#pragma once

// The on-screen stick and buttons, and the screen that holds them.

#include "engine/ui.h"
#include "framework/core/singleton.h"
#include "framework/layers/view.h"
#include "simulation/input.h"

namespace fizzwick {

/// A button that is held rather than clicked; see IsPressed.
class TouchButton : public Button {
public:
    /// On every image below that is named "Icon", or else on the button itself.
    void SetSprite(const Sprite& sprite);
};

class TouchControls : public SceneSingleton<TouchControls> {
public:
    void Describe(Fields& fields) override;

    /// What the fingers do at this moment.
    Simulation::Input Read() const;
    Vec2 Stick() const { return joystick_->Value(); }

    /// One of the four, or none near the centre and exactly between two.
    static Simulation::Direction DirectionOf(Vec2 stick);

private:
    Ref<Joystick> joystick_;
    Ref<TouchButton> placeBomb_;
    Ref<TouchButton> abilityA_;
    Ref<TouchButton> abilityB_;
    Ref<TouchButton> switchAbilityA_;
    Ref<TouchButton> switchAbilityB_;
    Ref<TouchButton> settings_;
};

/// Shows the controls while a round runs and the game is not paused.
class TouchControlsView : public View {
public:
    void Describe(Fields& fields) override;

    void ActivateTouchControls();
    void DeactivateTouchControls();

private:
    void OnEnable() override;
    void Update() override;
    void Reactivate();
    void ShowForFingers(bool fingers);

    Ref<Joystick> joystick_;
    Ref<Button> settings_;
    /// The ability buttons show the cooldowns to everybody. The rest is there only on a screen that can be touched.
    std::vector<Ref<Node>> touchOnly_;
};

}  // namespace fizzwick

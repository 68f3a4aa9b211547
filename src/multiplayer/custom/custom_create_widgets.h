#pragma once

// The controls of the screen that sets up a custom match.

#include <array>
#include <vector>

#include "engine/ui.h"
#include "framework/core/event_arguments.h"

namespace fizzwick {

class Button;
class OptionSelector;

inline namespace FizzwickArena {
inline namespace CustomCreate {

/// A rule that is on or off. Only the player's changes raise OnOptionChanged.
class OptionToggle : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const;
    void SetOn(bool on);

    Signal<> OnOptionChanged;

private:
    void OnEnable() override;

    std::vector<Ref<Button>> buttons_;
    Ref<Node> checkmarkImage_;
};

/// The three power-ups, each struck out while it is off.
class PowerUpSelector : public Component {
public:
    void Describe(Fields& fields) override;

    bool EnableBombCapacity() const { return bombCapactity_.IsOn(); }
    bool EnableBombRange() const { return bombRange_.IsOn(); }
    bool EnableSpeed() const { return speed_.IsOn(); }
    void SetStates(bool bombCapacity, bool bombRange, bool speed);

    Signal<> OnPowerUpStateChanged;

private:
    struct ToggleButton {
        void Describe(Fields& fields);
        bool IsOn() const { return !stopImage->ActiveSelf(); }
        void SetOn(bool on) const { stopImage->SetActive(!on); }

        Ref<Button> button;
        Ref<Node> stopImage;
    };

    void OnEnable() override;

    ToggleButton bombCapactity_;
    ToggleButton bombRange_;
    ToggleButton speed_;
};

/// Lets its own button press whichever of a pair can be pressed, so that one key alternates them.
class AbilityButton : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    Ref<Button> onButton_;
    Ref<Button> offButton_;
};

/// Turns the cancel input below it into a press of a button.
class AcceptOnCancel : public Component, public CancelHandler {
public:
    void Describe(Fields& fields) override;
    void OnCancel(UiEvent& event) override;

private:
    Ref<Button> acceptButton_;
};

/// Lets left and right on its own control step a choice that is elsewhere.
class OptionSelectorNavigationRedirect : public Component, public MoveHandler {
public:
    void Describe(Fields& fields) override;
    void OnMove(MoveEvent& event) override;

private:
    Ref<OptionSelector> targetSelector_;
};

}  // namespace CustomCreate
}  // namespace FizzwickArena

/// Chooses an arena, and is marked while that is the chosen one.
class CustomArenaButton : public Component {
public:
    void Describe(Fields& fields) override;

    void MarkIfChosen(const MapPreset& chosen);

private:
    void OnEnable() override;

    const MapPreset* mapPreset_ = nullptr;
    Ref<Node> marker_;
};

/// An arena's floor plan.
class ArenaPlan : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Paint(Painter& painter) override;

private:
    const MapPreset* mapPreset_ = nullptr;
};

}  // namespace fizzwick

#pragma once

// The small components that show the local player's abilities during a match.

#include "engine/scene.h"

namespace fizzwick {

class Image;
class ProgressBar;
class TouchButton;

/// Two rings that empty when an ability is used, and fill as it recharges.
class FillCooldown : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Update() override;

    Ref<Image> loadout1Fill_;
    Ref<Image> loadout2Fill_;
    /// From a round's start to its end.
    bool initialize_ = false;
};

/// Puts the first local player's abilities on the two ability buttons.
class ButtonIconsToAbilities : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void SetTouchButtonIcon() const;

    Ref<TouchButton> ability1_;
    Ref<TouchButton> ability2_;
};

/// Part of an ability pick-up. While a local robot stands on it, it shows how to take it and how far that has got.
class AbilityItemView : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;
    void SetUIState(bool containerEnabled) const;
    void ChooseHint() const;

    Ref<Node> collectInfoUi_;
    Ref<Node> collectInfoContainer_;
    Ref<ProgressBar> collectImage_;
    Ref<Node> gamePadInfo_;
    Ref<Image> gamePadLeftIcon_;
    Ref<Image> gamePadRightIcon_;
    /// For keyboards too.
    Ref<Node> mobileInfo_;
};

/// Part of a robot: a marker under a local robot that lives, which points where the on-screen stick is pushed.
class DirectionIndicator : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;

    Ref<Node> marker_;
};

}  // namespace fizzwick

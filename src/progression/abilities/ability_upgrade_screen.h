#pragma once

#include <string>

#include "engine/scene.h"

namespace fizzwick {

class Button;
class Image;
class Label;
struct AbilityDataAsset;

namespace Simulation {
struct UpgradeData;
}

/// One line of figures: the value now with its unit, and what the next level adds.
struct Stat : Component {
    void Describe(Fields& fields) override;

    Ref<Label> CurrentText;
    Ref<Label> UpdatedText;
    Ref<Image> Icon;
    Ref<Label> UnitText;
};

/// The ability tree's detail panel: what an ability does, and what its next level costs and brings.
class AbilityUpgradeScreen : public Component {
public:
    void Describe(Fields& fields) override;

    /// `unlockLevel` is the player level at which the ability becomes available.
    void UpdateUI(const AbilityDataAsset& ability, int unlockLevel);

    /// "+0.75" or "-0.5"; empty if the two are as good as equal.
    static std::string ChangeText(float current, float next);

    /// Where the focus enters the panel. Empty if neither button can be pressed.
    Ref<Button> MainButton() const { return mainButton_; }

    Ref<Button> UseButton;
    Ref<Button> BuyButton;

private:
    void OnCreate() override;
    void ShowOffer(int abilityLevel, const Simulation::UpgradeData& next, bool unlocked);
    void SetStats(const Simulation::UpgradeData& current, const Simulation::UpgradeData* next) const;

    Ref<Image> icon_;
    Ref<Label> title_;
    Ref<Label> description_;
    Ref<Label> levelCap_;
    Ref<Label> statsCaption_;
    Ref<Label> unlockLabel_;
    Ref<Node> price_;
    Ref<Label> priceText_;
    Ref<Stat> statTemplate_;
    Ref<Node> statParent_;
    Ref<Button> mainButton_;
    const AbilityDataAsset* ability_ = nullptr;
};

}  // namespace fizzwick

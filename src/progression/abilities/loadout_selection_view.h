#pragma once

#include <array>
#include <optional>

#include "framework/layers/view.h"
#include "progression/abilities/ability_pair.h"

namespace fizzwick {

class Button;
struct AbilityDataAsset;

/// Asks into which slot an ability goes. Nothing changes until the player accepts.
class LoadoutSelectionView : public View {
public:
    void Describe(Fields& fields) override;
    void onShow() override;

    void SetAbility(size_t slot, const AbilityDataAsset* ability);
    /// A pair with an ability that is not bought empties both slots.
    void AcceptChanges();

    /// Handed over by the ability tree.
    const AbilityDataAsset* LastClickedAbility = nullptr;

private:
    void OnEnable() override;
    void ShowSlots() const;

    std::array<Ref<Button>, 2> slotButtons_;
    std::array<Ref<Image>, 2> slotIcons_;
    std::array<Ref<Node>, 2> emptyMarkers_;
    Ref<Image> chosenIcon_;
    Ref<Button> acceptButton_;
    /// None once it is accepted.
    std::optional<AbilityPair> pending_;
};

}  // namespace fizzwick

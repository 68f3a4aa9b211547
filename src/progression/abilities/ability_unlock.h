#pragma once

#include "engine/scene.h"
#include "engine/ui.h"

namespace fizzwick {

class Button;
class Image;
class Label;
struct AbilityDataAsset;

/// One cell of the ability tree.
class AbilityUnlock : public Component, public SelectHandler {
public:
    void Describe(Fields& fields) override;
    void OnSelect(UiEvent&) override;
    void OnDeselect(UiEvent&) override;

    /// Shows the ability as it stands now. It is `reached` once the player's level is high enough for it.
    void Init(const AbilityDataAsset& ability, bool reached);
    /// Marks the cell if the detail panel shows its ability.
    void MarkSelected(const AbilityDataAsset* asset) const;
    /// Marks it, and a cell whose ability it is takes the focus.
    void Select(const AbilityDataAsset* asset) const;
    void UpdateAbilityActive() const;

    const AbilityDataAsset* Ability = nullptr;
    Ref<Button> button;

private:
    Ref<Node> equipped_;
    Ref<Image> icon_;
    Ref<Image> activeIcon_;
    Ref<Node> level_;
    Ref<Node> lock_;
    Ref<Node> unlockable_;
    Ref<Label> levelText_;
    Ref<Label> nameText_;
    Ref<Node> highlight_;
    Ref<Node> levelActive_;
};

}  // namespace fizzwick

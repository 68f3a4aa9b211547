#pragma once

#include <vector>

#include "backend/records/character.h"
#include "engine/ui.h"
#include "framework/layers/view.h"

namespace fizzwick {

class Button;
class CharacterComponent;
class CustomizingAnimationHandler;
class CustomizingNavigationComponent;
class CustomizingScrollSelectionComponent;
class Toggle;

/// The tab of one slot. Its toggle has an image "Icon".
struct BodyPartButton {
    void Describe(Fields& fields);

    BodySlots SlotType{};
    Ref<fizzwick::Toggle> Toggle;
    bool isOpen = false;
};

/// Where the player dresses their robot, and a new account's first screen. The robot on show tries on whatever is
/// picked; the record that is saved takes only what the player owns.
class CustomizingView : public View, public CancelHandler {
public:
    void Describe(Fields& fields) override;
    void onShow() override;
    void onHide() override;
    void OnCancel(UiEvent&) override;

    void EquipPart(BodySlots slot, const Ref<BodyPart>& part, bool isLocked);
    /// A BotBaseColor or a BotEmissionColor.
    template <class T>
    void EquipColor(const T& color, bool isLocked, BodySlots slot);

    void ApplyCurrentSelection();
    /// The pointer leaves at once. A key or pad first closes the list, and then offers to keep the changes.
    void BackButton();
    void RandomizeBot();
    void ApplyBodyColorToPodium() const;

    void ExecutePlayButtonBehaviour();
    void SwitchToLobby();

    /// What applying would save.
    const Character& Saved() const { return saved_; }
    CustomizingNavigationComponent& NavigationComponent() const { return *navigationComponent_; }

    bool NewlyCreatedFirstShow = false;

private:
    void OnEnable() override;
    void OnSlotToggled(BodyPartButton& button, bool on);
    void CloseSlots();
    void ShowSlotIcons();
    void LeaveWithoutChanges();
    /// Whether a list of parts was open.
    bool CloseOpenList();
    /// Once after changes, the focus goes to the button that keeps them.
    bool OfferToKeepChanges();
    void RankChanged(int rank);

    Ref<CustomizingNavigationComponent> navigationComponent_;
    Ref<CustomizingScrollSelectionComponent> scrollSelectionComponent_;
    Ref<Button> backButton_;
    Ref<Button> applyButton_;
    Ref<CharacterComponent> botRig_;
    Ref<CustomizingAnimationHandler> animHandler_;
    Ref<Node> podium_;
    Ref<Node> rewardEffect_;
    Ref<Node> welcomeLayer_;
    std::vector<BodyPartButton> buttons_;

    Character saved_;
    bool madeChanges_ = false;
};

}  // namespace fizzwick

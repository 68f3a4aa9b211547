#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "framework/records/body_slots.h"

namespace fizzwick {

class BodyPartMenuItem;
class CustomizingView;
class ScrollView;
class Toggle;

/// The customizing screen's list of what one slot can wear: its parts, its paints or its glows. What the player does
/// not own is shown as locked, or not at all if it is premium.
class CustomizingScrollSelectionComponent : public Component {
public:
    enum class BumperState { BodyPart, BaseColor, EmissionColor };

    void Describe(Fields& fields) override;

    /// Opens on the kind of list that was last chosen since it was closed.
    void Init(BodySlots slot);
    void CloseScrollView();

    /// Marks the entry that the screen would save.
    void MarkSaved() const;

private:
    void OnEnable() override;
    void Update() override;

    void SetNewBumperStates(BumperState state);
    void ShowBodyPartSelection();
    template <class T>
    void ShowColorSelection(const std::vector<T>& colors);
    BodyPartMenuItem& AddEntry(const std::string& itemId, bool isLocked, std::function<void()> equip);
    void Mark(const std::string& itemId) const;
    void ClearPartSelection();

    Ref<CustomizingView> customizingView_;
    Ref<ScrollView> scrollRect_;
    Ref<Node> partSelectionGrid_;
    Ref<BodyPartMenuItem> bodyPartMenuItemTemplate_;
    /// By BumperState.
    std::array<Ref<Toggle>, 3> typeToggles_;

    std::vector<Ref<BodyPartMenuItem>> entries_;
    BodySlots slot_ = BodySlots::Head;
    BumperState bumperState_ = BumperState::BodyPart;
};

}  // namespace fizzwick

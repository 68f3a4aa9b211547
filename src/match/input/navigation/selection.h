#pragma once

// Keeps the menus' focus where a gamepad or a keyboard can use it.

#include <vector>

#include "engine/host.h"
#include "engine/scene.h"

namespace fizzwick {

class Button;
class Selectable;

/// Moves the focus off whatever has been hidden, so that there is always something to move from.
class ForceSelectObject : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Update() override;
    void Refocus();
    void OnActiveInputDeviceChanged(BindingSourceType source);

    Ref<Node> playSelectionButton_;
    Ref<Node> lastSelectedObject_;
    Ref<Node> firstSelectedObject_;
    Ref<Node> lastFirstSelectedObject_;
    BindingSourceType lastBindingSource_ = BindingSourceType::None;
};

/// A form: Tab and the d-pad walk through its controls in a ring, and Return or the first action button confirms.
/// Escape is the fields' own: it ends the typing and leaves the field focused, and the next one closes the form.
class KeyboardSelectableGroup : public Component {
public:
    void Describe(Fields& fields) override;

    void HandleHotkeySelect(bool isNavigateBackward, bool isWrapAround);
    /// From -1, forwards, it is the first. Empty where there is none.
    Ref<Selectable> FindNextSelectable(int currentSelectableIndex, bool isNavigateBackward, bool isWrapAround) const;
    void SelectFirstSelectable();

private:
    void OnEnable() override;
    void Update() override;
    bool IsCovered() const;
    void Confirm();

    std::vector<Ref<Selectable>> selectables_;
    Ref<Button> confirmButton_;
    /// As the frame began: the event system answers the same presses, and does so first.
    Ref<Node> selected_;
};

}  // namespace fizzwick

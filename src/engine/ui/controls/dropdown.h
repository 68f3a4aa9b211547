#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/button.h"

namespace fizzwick {

/// One choice out of a list that opens over everything else.
class Dropdown : public Pressable {
public:
    Dropdown();
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    /// Raised for every change, whether the player or code made it.
    Event<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options_; }
    /// Keeps the value where it can, and raises nothing.
    void SetOptions(std::vector<std::string> options);

    /// The chosen option's index.
    int Value() const { return value_; }
    void SetValue(int index);
    void SetValueSilently(int index);

    bool IsOpen() const { return static_cast<bool>(list_); }
    void Close();

    float OwnWidth() override;
    float OwnHeight(float width) override;

protected:
    void OnDisable() override;
    void Activate() override;
    void PaintControl(Painter& painter) override;

private:
    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Node> list_;
};

/// The open list of a Dropdown: the root of templates/ui/dropdown_list.
class DropdownList : public Component, public PointerHandler, public CancelHandler {
public:
    void Describe(Fields& fields) override;

    void Open(Dropdown& owner);

    void OnPointerDown(PointerEvent&) override { owner_->Close(); }
    void OnCancel(UiEvent&) override { owner_->Close(); }

private:
    void AddOption(int index);
    void PlaceBeside(Widget& field);

    Ref<Widget> box_;
    Ref<Button> option_;
    Ref<Dropdown> owner_;
};

}  // namespace fizzwick

#pragma once

#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/ui.h"

namespace fizzwick {

class Button;
class Label;
class Slider;

/// A choice that is stepped through with left and right, or with two arrows. assets/templates/ui/option_selector.xml
/// is a whole row with one. Only the player's changes raise OnOptionChanged.
class OptionSelector : public Component, public MoveHandler {
public:
    void Describe(Fields& fields) override;
    void OnMove(MoveEvent& event) override;

    /// `altNames` are shown in place of the options. Without any, those from before stay.
    void Init(std::vector<std::string> options, const std::string& currentValue,
              std::vector<std::string> altNames = {});
    void Init(const std::vector<int>& options, int currentValue, std::vector<std::string> altNames = {});

    /// Empty without options.
    std::string CurrentValue() const;
    void SetCurrentValue(const std::string& value);
    void SetCurrentValue(int value) { SetCurrentValue(std::to_string(value)); }

    int CurrentSelection() const { return currentSelection_; }
    /// Kept within the options.
    void SetCurrentSelection(int index);

    void ClickLeft() { Step(-1); }
    void ClickRight() { Step(1); }
    void RefreshUI();

    Event<> OnOptionChanged;
    std::vector<std::string> Options;

private:
    void OnCreate() override;
    void OnStart() override { RefreshUI(); }
    bool Has(int index) const { return index >= 0 && index < std::ssize(Options); }
    bool TrySelect(const std::string& value);
    void Step(int by);

    std::vector<std::string> altOptionNames_;
    int currentSelection_ = 0;
    Ref<Slider> slider_;
    Ref<Button> leftButton_;
    Ref<Button> rightButton_;
    Ref<Label> currentText_;
};

}  // namespace fizzwick

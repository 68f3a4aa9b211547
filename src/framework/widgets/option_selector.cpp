/*
 * Holds a list of options and the index of the chosen one, and keeps the arrows and the text in
 * step with it. A value is first looked up to an index, which SetCurrentSelection then clamps and
 * shows. Moves and arrow clicks go through Step, which alone raises OnOptionChanged, so setting a
 * value from code stays silent.
 */
#include "framework/widgets/option_selector.h"

#include "engine/scene.h"
#include "engine/ui.h"

namespace fizzwick {

void OptionSelector::Describe(Fields& fields) {
    fields.Optional("Options", Options);
    fields.Optional("altOptionNames", altOptionNames_);
    fields.Optional("currentSelection", currentSelection_);
    fields.Optional("slider", slider_);
    fields.Optional("leftButton", leftButton_);
    fields.Optional("rightButton", rightButton_);
    fields.Optional("currentText", currentText_);
    fields.Optional("OnOptionChanged", OnOptionChanged);
}

void OptionSelector::OnCreate() {
    if (leftButton_) Listen(leftButton_->onClick, &OptionSelector::ClickLeft);
    if (rightButton_) Listen(rightButton_->onClick, &OptionSelector::ClickRight);
}

void OptionSelector::OnMove(MoveEvent& event) {
    // The slider sees vertical moves too; only horizontal ones are used up here.
    if (slider_) slider_->OnMove(event);
    if (!event.IsHorizontal()) return;
    event.Use();
    Step(event.direction == MoveDirection::Left ? -1 : 1);
}

void OptionSelector::Init(std::vector<std::string> options, const std::string& currentValue,
                          std::vector<std::string> altNames) {
    Options = std::move(options);
    // Compared with the new list, so Options must be replaced first; a wrong count keeps the
    // former names.
    if (altNames.size() == Options.size()) {
        altOptionNames_ = std::move(altNames);
    } else if (!altNames.empty()) {
        LogError("[OPTION SELECTOR] Options and AlternativeNames Lists have unequal element count.");
    }
    if (TrySelect(currentValue)) return;
    LogError("[OPTION SELECTOR] Invalid current value on init.");
    // The selection stays, unless the new list is too short for it: then it would name no option at all.
    if (!Has(currentSelection_)) SetCurrentSelection(currentSelection_);
}

void OptionSelector::Init(const std::vector<int>& options, int currentValue, std::vector<std::string> altNames) {
    std::vector<std::string> texts;
    texts.reserve(options.size());
    for (const int option : options) texts.push_back(std::to_string(option));
    Init(std::move(texts), std::to_string(currentValue), std::move(altNames));
}

std::string OptionSelector::CurrentValue() const {
    return Has(currentSelection_) ? Options[currentSelection_] : "";
}

void OptionSelector::SetCurrentValue(const std::string& value) {
    if (!TrySelect(value)) LogError("[OPTION SELECTOR] Invalid current value.");
}

// Of equal options the first is chosen; without a match the selection is left alone.
bool OptionSelector::TrySelect(const std::string& value) {
    const auto found = std::ranges::find(Options, value);
    if (found != Options.end()) SetCurrentSelection(static_cast<int>(found - Options.begin()));
    return found != Options.end();
}

void OptionSelector::SetCurrentSelection(int index) {
    // The outer max wins for an empty list: min(0, -1) is -1, which becomes 0. With three options,
    // index 5 becomes 2.
    currentSelection_ = std::max(0, std::min(index, static_cast<int>(Options.size()) - 1));
    RefreshUI();
}

void OptionSelector::Step(int by) {
    // No wrapping: past either end nothing changes and nobody is told.
    if (!Has(currentSelection_ + by)) return;
    SetCurrentSelection(currentSelection_ + by);
    if (const Ref<Selectable> row = Get<Selectable>()) row->Report(UiFeedback::Change);
    OnOptionChanged.Raise();
}

void OptionSelector::RefreshUI() {
    if (leftButton_) leftButton_->SetActive(Has(currentSelection_ - 1));
    if (rightButton_) rightButton_->SetActive(Has(currentSelection_ + 1));
    if (!currentText_) return;
    // An option beyond the end of the names shows its own text.
    const bool named = Has(currentSelection_) && currentSelection_ < std::ssize(altOptionNames_);
    currentText_->SetText(named ? altOptionNames_[currentSelection_] : CurrentValue());
}

}  // namespace fizzwick

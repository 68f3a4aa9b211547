#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/core/singleton.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// Base of a number that labels show. A second, virtual value may run ahead of the committed one.
template <class T>
class BaseCounter : public SceneSingleton<T> {
public:
    void Describe(Fields& fields) override {
        fields.Optional("textList", textList);
        fields.Optional("maxValue", maxValue);
    }

    int Value() const { return value_; }

    /// Every call but the very first is a change, for UpdateValue and OnChange.
    void SetValue(int value) {
        value_ = maxValue == -1 ? value : std::min(value, maxValue);
        UpdateUI();
        if (!std::exchange(actionReady_, true)) return;
        UpdateValue();
        OnChange.Raise();
    }

    int VirtualValue() const { return virtualValue_.value_or(0); }

    void SetVirtualValue(int value) {
        virtualValue_ = value;
        UpdateVirtualValue(value);
    }

    void TakeOverVirtualValue() {
        if (virtualValue_ && *virtualValue_ != value_) SetValue(*virtualValue_);
    }

    void TakeValue() {
        if (VirtualValue() != value_) SetVirtualValue(value_);
    }

    void Enable() { ShowLabels(true); }
    void Disable() { ShowLabels(false); }
    bool IsEnabled() const { return isEnabled_; }
    void Reset() { Init(); }

    virtual void UpdateUI() {
        const auto exception = ExceptionList.find(value_);
        const std::string text = exception == ExceptionList.end() ? std::to_string(value_) : exception->second;
        for (const Ref<Label>& label : textList) label->SetText(text);
    }

    Signal<> OnChange;
    std::vector<Ref<Label>> textList;
    /// -1 for no limit.
    int maxValue = -1;
    /// Texts to show in place of certain numbers.
    std::map<int, std::string> ExceptionList;

protected:
    void OnCreate() override {
        SceneSingleton<T>::OnCreate();
        Init();
    }

    virtual void Init() { SetValue(0); }
    virtual void UpdateValue() = 0;
    virtual void UpdateVirtualValue(int value) = 0;

private:
    // Only T itself is its counter.
    BaseCounter() = default;
    friend T;

    void ShowLabels(bool shown) {
        if (std::exchange(isEnabled_, shown) == shown) return;
        for (const Ref<Label>& label : textList) label->SetEnabled(shown);
    }

    int value_ = 0;
    std::optional<int> virtualValue_;
    bool actionReady_ = false;
    bool isEnabled_ = true;
};

}  // namespace fizzwick::inline Brackwen::inline Framework

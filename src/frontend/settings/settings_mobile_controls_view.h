#pragma once

#include <array>
#include <string_view>

#include "framework/layers/view.h"

namespace fizzwick {

class Toggle;

/// Chooses the kind of the on-screen stick.
class SettingsMobileControlsView : public View {
public:
    static constexpr std::string_view kJoystickTypeKey = "TouchJoystickType";

    void Describe(Fields& fields) override;
    void onShow() override;

private:
    void OnEnable() override;

    /// By the stored number: fixed, floating, dynamic.
    std::array<Ref<Toggle>, 3> toggles_;
};

}  // namespace fizzwick

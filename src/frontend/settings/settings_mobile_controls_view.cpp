/*
 * Keeps the choice among three toggles as a number in the preferences, which is the toggle's index
 * in the array, and turns that toggle on again when the page is shown.
 */
#include "frontend/settings/settings_mobile_controls_view.h"

#include "engine/host.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/layers/focus.h"

namespace fizzwick {
namespace {

constexpr int kDynamic = 2;

}  // namespace

void SettingsMobileControlsView::Describe(Fields& fields) {
    fields.Required("fixedButton", toggles_[0]);
    fields.Required("floatButton", toggles_[1]);
    fields.Required("dynamicButton", toggles_[kDynamic]);
}

void SettingsMobileControlsView::OnEnable() {
    for (int type = 0; type < std::ssize(toggles_); ++type) {
        Listen(toggles_[type]->onValueChanged, [type](bool on) {
            if (on) Preferences::Current().SetInt(kJoystickTypeKey, type);
        });
    }
}

void SettingsMobileControlsView::onShow() {
    const int type = Preferences::Current().GetInt(kJoystickTypeKey, kDynamic);
    // A stored number outside 0 to 2, such as 3, leaves the toggles and the focus as they are.
    if (type < 0 || type >= std::ssize(toggles_)) return;
    Focus(toggles_[type]);
    toggles_[type]->SetOn(true);
}

}  // namespace fizzwick

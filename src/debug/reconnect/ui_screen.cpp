/*
 * Switches a screen's node on and off and calls the hooks after the change. One flag, shared by
 * OnCreate and ShowScreen, lets whichever shows the screen first report it as the first showing.
 */
#include "debug/reconnect/ui_screen.h"

#include "engine/scene.h"

namespace fizzwick::inline MatchReconnect {

void UIScreen<void>::Describe(Fields& fields) {
    fields.Optional("startShown", startShown_);
    fields.Action("HideScreen", &UIScreen<void>::HideScreen);
}

void UIScreen<void>::OnCreate() {
    if (!startShown_) return SetActive(false);
    if (!std::exchange(shownBefore_, true)) OnShowScreen(true);
}

void UIScreen<void>::ShowScreen() {
    if (GetNode().ActiveSelf()) return;
    // Set before SetActive: if that runs OnCreate, it finds the flag set and does not call
    // OnShowScreen a second time.
    const bool first = !std::exchange(shownBefore_, true);
    startShown_ = true;  // Should this be its first activation, OnCreate leaves it shown.
    SetActive(true);
    OnShowScreen(first);
}

void UIScreen<void>::HideScreen() {
    if (!GetNode().ActiveSelf()) return;
    SetActive(false);
    OnHideScreen();
}

}  // namespace fizzwick::inline MatchReconnect

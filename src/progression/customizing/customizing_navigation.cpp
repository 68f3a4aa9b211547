/*
 * Plays the camera moves between the main menu, the customizing screen and the locker room, and
 * leads the focus through the list and the model buttons. The animation keys come from the
 * component's fields, so the code only chooses which one to fade to. Linking the list needs no
 * component, so any holder of selectable items can call it.
 */
#include "progression/customizing/customizing_navigation.h"

#include "engine/animation.h"
#include "engine/render.h"
#include "framework/framework.h"

namespace fizzwick {

void CustomizingNavigationComponent::Describe(Fields& fields) {
    fields.Required("anim", anim_);
    fields.Required("toMainAnimKey", toMainAnimKey_);
    fields.Required("toCustomizeAnimKey", toCustomizeAnimKey_);
    fields.Required("customizeToLockerAnimKey", customizeToLockerAnimKey_);
    fields.Action("PlayAnimToCustomize", &CustomizingNavigationComponent::PlayAnimToCustomize);
}

void CustomizingNavigationComponent::PlayAnimToLockerRoom() const {
    anim_->CrossFade(customizeToLockerAnimKey_);
}

void CustomizingNavigationComponent::PlayAnimToMain() const {
    anim_->CrossFade(toMainAnimKey_);
}

void CustomizingNavigationComponent::PlayAnimToCustomize() const {
    anim_->CrossFade(toCustomizeAnimKey_);
}

void CustomizingNavigationComponent::SetScrollViewNavigation(const std::vector<Ref<Selectable>>& items) {
    // Has to match the number of columns that the grid lays out, or up and down would land in
    // another column.
    constexpr size_t kColumns = 3;
    for (size_t i = 0; i < items.size(); ++i) {
        // Of five items, item 1 gets 4 below it, while item 2 gets nothing below, as 2 + 3 is not
        // less than 5. Item 2 has item 3 to its right, the start of the next row. A link without a
        // target is left as it was.
        if (i >= kColumns) items[i]->up = items[i - kColumns];
        if (i + kColumns < items.size()) items[i]->down = items[i + kColumns];
        if (i >= 1) items[i]->left = items[i - 1];
        if (i + 1 < items.size()) items[i]->right = items[i + 1];
    }
    if (!items.empty()) Focus(items.front());
}

void CustomizingButtonController::Describe(Fields& fields) {
    fields.Required("characterBackgroundRenderer", characterBackgroundRenderer_);
    fields.Required("activeColor", activeColor_);
    fields.Required("inactiveColor", inactiveColor_);
}

void CustomizingButtonController::OnSelect(UiEvent&) {
    characterBackgroundRenderer_->color = activeColor_;
}

// Takes no event, so that other code can put the light out without a change of focus.
void CustomizingButtonController::Deselect() const {
    characterBackgroundRenderer_->color = inactiveColor_;
}

}  // namespace fizzwick

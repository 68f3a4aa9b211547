/*
 * Holds the state that controls share: whether they can be used, whether they have the focus, and
 * how hovering, pressing and dimming look. Pointer events and locking start animations, whose
 * values painting then reads. Being usable depends on the control's own flag and on the enabled
 * canvas groups at or above it, looked up afresh on each call. Neighbours for moving the focus
 * come from explicit links first and from a search second. Paint draws the focus ring and then
 * leaves the rest to PaintControl.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/render/theme.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/focus_search.h"

namespace fizzwick {
namespace {

constexpr float kDimmed = 0.42f;
/// A control that locks itself for a moment after a press should not flicker.
constexpr float kLockUnseenSeconds = 0.6f;
constexpr int kMostLinksFollowed = 256;

}  // namespace

void Selectable::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("interactable", interactable_);
    fields.Optional("navigation", navigation);
    fields.Optional("left", left);
    fields.Optional("up", up);
    fields.Optional("right", right);
    fields.Optional("down", down);
    fields.Optional("silent", silent);
    fields.Action("Select", &Selectable::Select);
    fields.Action("SetInteractable", &Selectable::SetInteractable);
}

void Selectable::OnFieldsChanged() {
    Graphic::OnFieldsChanged();
    // Fields set from data show at once; the fade is left to SetInteractable.
    dimming_.Jump(interactable_ ? 0 : 1);
}

bool Selectable::GroupsAllow() const {
    for (const Node* node = &GetNode(); node; node = node->RawParent()) {
        const CanvasGroup* group = node->RawGet<CanvasGroup>();
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return true;
}

bool Selectable::IsInteractable() const {
    return interactable_ && GroupsAllow();
}

void Selectable::SetInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) == interactable) return;
    if (!GetNode().ActiveInHierarchy()) return dimming_.Jump(interactable ? 0 : 1);
    const bool justPressed = !interactable && lastPressed_ == Time::RealNow();
    dimming_.Head(interactable ? 0 : 1, 0.1f, justPressed ? kLockUnseenSeconds : 0);
}

bool Selectable::IsSelected() const {
    return EventSystem::Current().Selected().Get() == &GetNode();
}

bool Selectable::TakesFocus() const {
    return IsActiveAndEnabled() && navigation != NavigationMode::None && IsInteractable();
}

const Ref<Selectable>& Selectable::LinkTowards(MoveDirection direction) const {
    // Indexed by the direction's value, so this order must match that of MoveDirection.
    const Ref<Selectable>* links[] = {&left, &up, &right, &down};
    return *links[static_cast<int>(direction)];
}

Ref<Selectable> Selectable::FindNeighbour(MoveDirection direction) {
    // A link to something hidden or switched off leads on through that one's own link.
    Ref<Selectable> linked = LinkTowards(direction);
    // Links between hidden controls may form a ring, so after 256 steps the walk gives up and the
    // search below takes over, if the navigation mode allows it.
    for (int i = 0; linked && i < kMostLinksFollowed; ++i, linked = linked->LinkTowards(direction)) {
        if (linked->IsActiveAndEnabled() && linked->IsInteractable()) return linked;
    }
    const bool horizontal = MoveEvent{.direction = direction}.IsHorizontal();
    const bool automatic = navigation == NavigationMode::Automatic ||
                           navigation == (horizontal ? NavigationMode::Horizontal : NavigationMode::Vertical);
    return automatic ? FocusSearch().Nearest(*this, direction) : nullptr;
}

void Selectable::Report(UiFeedback feedback) {
    if (!silent) EventSystem::Current().onFeedback.Raise(*this, feedback);
}

void Selectable::OnPointerEnter(PointerEvent&) {
    hover_.Head(1, 0.1f);
}

void Selectable::OnPointerExit(PointerEvent&) {
    hover_.Head(0, 0.15f);
}

void Selectable::OnPointerDown(PointerEvent&) {
    if (!IsInteractable()) return;
    ++presses_;
    depth_.Head(1, 0.05f);
}

void Selectable::OnPointerUp(PointerEvent&) {
    // Zero means that the press came while the control was locked and was not counted. Otherwise
    // the control stays down until the last of several pointers lets go.
    if (presses_ == 0) return;
    --presses_;
    if (presses_ == 0) Dip();
}

void Selectable::Dip() {
    lastPressed_ = Time::RealNow();
    // Jumps to full depth first, so that a tap shorter than the 0.05 seconds of the way down, or a
    // submit without a pointer, still shows a full press.
    depth_.Jump(1);
    depth_.Head(0, 0.16f, 0.03f);
}

float Selectable::Highlight() const {
    if (!interactable_) return 0;
    return IsSelected() && EventSystem::Current().IsFocusVisible() ? 1 : hover_.Value();
}

float Selectable::Opacity() const {
    return Lerp(1.0f, kDimmed, dimming_.Value());
}

Selectable::Outline Selectable::FocusOutline() const {
    return {Bounds(), Theme::Get().corner};
}

void Selectable::Paint(Painter& painter) {
    if (IsSelected() && EventSystem::Current().IsFocusVisible()) {
        const Theme& theme = Theme::Get();
        const float reach = theme.focusGap + theme.focusWidth;
        const Outline outline = FocusOutline();
        // At the edge of a list the ring may pass the clip, as the control itself may not.
        const Rect clip = painter.Clip();
        // Widened for the ring alone and restored before PaintControl, which would otherwise draw
        // past the clip.
        painter.WidenClip(reach);
        painter.Outline(outline.rect.Grown(reach), theme.text, outline.radius + reach, theme.focusWidth);
        painter.RestoreClip(clip);
    }
    PaintControl(painter);
}

}  // namespace fizzwick

/*
 * Scrolls a view so that a newly selected item lands at its corner or centre, and reports content
 * pulled down. The invokers find their helper among the parents on selection and hand it a widget,
 * but hold back when the last input was the mouse. The pull is checked once a drag ends.
 */
#include "framework/widgets/scroll_helpers.h"

#include "engine/input.h"
#include "engine/scene.h"
#include "engine/ui.h"

namespace fizzwick {
namespace {

bool IsUsingMouse() {
    return RawInput::Current().LastInputType() == BindingSourceType::MouseBindingSource;
}

}  // namespace

void ScrollRectScroller::Describe(Fields& fields) {
    fields.Optional("scrollRect", scrollRect_);
}

void ScrollRectScroller::SnapTo(Widget& target) const {
    const Ref<ScrollView> view = scrollRect_ ? scrollRect_ : Get<ScrollView>();
    view->ScrollTo(view->RectInContent(target).min);
}

void ScrollRectScrollerInvoker::OnSelect(UiEvent&) {
    if (!IsUsingMouse()) GetNode().FindInParents<ScrollRectScroller>()->SnapTo(*Get<Widget>());
}

void ScrollRectEnsureVisibility::Describe(Fields& fields) {
    fields.Optional("maskTransform", maskTransform_);
    fields.Optional("horizontal", horizontal_);
    fields.Optional("vertical", vertical_);
}

void ScrollRectEnsureVisibility::CenterOnItem(Widget& target) const {
    const Ref<ScrollView> view = Get<ScrollView>();
    Widget& frame = view->GetWidget();
    const auto centreOf = [&frame](Widget& widget) { return frame.FromScreen(widget.ScreenRect().Center()); };
    // Both centres are in the view's own space, so their difference is the distance to scroll: a
    // target at y 120 and a mask at 50 give 70.
    const Vec2 way = centreOf(target) - centreOf(maskTransform_ ? *maskTransform_ : frame);
    // Each is 1 or 0, so an axis switched off here or in the view keeps its offset.
    const Vec2 axes(horizontal_ && view->IsHorizontal(), vertical_ && view->IsVertical());
    view->ScrollTo(view->ScrollOffset() + way * axes);
}

void ScrollRectEnsureVisbilityInvoker::Describe(Fields& fields) {
    fields.Optional("useOwnTransform", useOwnTransform_);
    fields.Optional("transformToFocus", transformToFocus_);
}

void ScrollRectEnsureVisbilityInvoker::OnSelect(UiEvent&) {
    // A set transformToFocus goes before the own widget.
    const Ref<Widget> target = !transformToFocus_ && useOwnTransform_ ? Get<Widget>() : transformToFocus_;
    const Ref<ScrollRectEnsureVisibility> view = GetNode().FindInParents<ScrollRectEnsureVisibility>();
    if (target && view && !IsUsingMouse()) view->CenterOnItem(*target);
}

void PullDownScrollRect::Describe(Fields& fields) {
    fields.Optional("OnPullDown", OnPullDown);
    fields.Optional("TriggerValue", TriggerValue);
}

void PullDownScrollRect::OnStart() {
    Listen(Get<ScrollView>()->onDragEnded, [this] { OnEndDrag(); });
}

void PullDownScrollRect::OnEndDrag() const {
    // At -200, an offset of -250 raises the event and -100 does not.
    if (Get<ScrollView>()->ScrollOffset().y > TriggerValue) return;
    OnPullDown.Raise();
    LogInfo("Fire update event");
}

}  // namespace fizzwick

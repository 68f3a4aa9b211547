/*
 * Keeps one offset for how far the content is scrolled, and moves it by drag, wheel, direction,
 * focus or scroll bar. Wheel, direction and focus set a goal to glide to, while a drag sets the
 * offset itself. LateUpdate then follows the focus, coasts or glides unless a drag is on, updates
 * the linked scroll bar, and raises onScrolled if the offset differs from the one last reported.
 * ScrollTo instead moves and reports at once, and drops any goal and speed. Wheel and direction
 * events that can't move this view are passed on.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/scene/fields.h"
#include "engine/ui/drawing/painter.h"

namespace fizzwick {
namespace {

constexpr float kBarLane = 20;
constexpr float kBarWidth = 8;
constexpr float kLeastHandle = 40;
constexpr float kNotch = 96;
constexpr float kRevealMargin = 24;
constexpr float kEmptyHeight = 96;

// Per second.
constexpr float kGlideRate = 18;
constexpr float kFriction = 3.5f;
constexpr float kVelocityRate = 20;

float Approach(float rate, float seconds) {
    // The share of the remaining way to cover in this time, made so that the frame rate does not
    // matter: at a rate of 18, a frame of 1/60 second covers 1 - exp(-0.3), about 26%, and two
    // frames of half that length together cover the same.
    return 1 - std::exp(-rate * seconds);
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional("horizontal", horizontal_);
    fields.Optional("vertical", vertical_);
    fields.Optional("movement", movement);
    fields.Optional("bar", bar_);
    fields.Optional("scrollBar", scrollBar_);
    fields.Optional("emptyTerm", emptyNote_.term);
    fields.Optional("onScrolled", onScrolled);
    fields.Optional("onDragEnded", onDragEnded);
}

void ScrollView::OnEnable() {
    Selectable::OnEnable();
    velocity_ = Vec2(0);
    followed_ = nullptr;
    if (scrollBar_) Listen(scrollBar_->onValueChanged, [this](float value) { SetNormalizedPosition(Vec2(value)); });
}

Ref<Widget> ScrollView::Content() const {
    for (const auto& child : GetNode().RawChildren()) {
        if (Ref<Widget> widget = child->Get<Widget>()) return widget;
    }
    return {};
}

Vec2 ScrollView::Range() const {
    return glm::max(GetWidget().Extent() - GetWidget().Size(), 0.0f) * Axes();
}

Vec2 ScrollView::Limited(Vec2 offset) const {
    return movement == ScrollMovement::Unrestricted ? offset * Axes() : glm::clamp(offset, Vec2(0), Range());
}

// Beyond its ends the content follows ever less, and never by a whole view.
Vec2 ScrollView::Stretched(Vec2 offset) const {
    const Vec2 within = Limited(offset);
    if (movement != ScrollMovement::Elastic) return within;
    const Vec2 beyond = (offset - within) * Axes() * 0.8f;
    return within + beyond / (1.0f + glm::abs(beyond) / glm::max(GetWidget().Size() * 2.0f, 1.0f));
}

void ScrollView::ScrollTo(Vec2 offset) {
    // Setting reportedOffset_ as well keeps LateUpdate from raising onScrolled again for the same
    // move.
    offset_ = reportedOffset_ = Limited(offset);
    velocity_ = Vec2(0);
    goal_.reset();
    onScrolled.Raise();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 range = Range();
    return {range.x > 0 ? offset_.x / range.x : 0, range.y > 0 ? 1 - offset_.y / range.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    ScrollTo(Vec2(position.x, 1 - position.y) * Range());
}

Rect ScrollView::RectInContent(Widget& item) const {
    const Rect inView = GetWidget().ToScreen().Inverse()(item.ScreenRect());
    return {inView.min + offset_, inView.max + offset_};
}

void ScrollView::Reveal(Widget& item) {
    const Vec2 view = GetWidget().Size();
    const Rect rect = RectInContent(item);
    const Vec2 margin = glm::clamp((view - rect.Size()) / 2.0f, 0.0f, kRevealMargin);
    // Starts from a pending goal, so that quick focus moves add up. For a view of 300 at offset 0
    // and an item from 500 to 560, the margin is 24 and the goal 560 + 24 - 300 = 284. The min
    // comes last, so an item larger than the view shows its start.
    goal_ = Limited(glm::min(glm::max(goal_.value_or(offset_), rect.max + margin - view), rect.min - margin));
}

bool ScrollView::GlideBy(Vec2 way) {
    const Vec2 from = goal_.value_or(offset_);
    goal_ = Limited(from + way);
    // Moves of half a unit or less count as none, so that at an end the wheel or direction event
    // is passed on.
    return glm::length(*goal_ - from) > 0.5f;
}

void ScrollView::LateUpdate() {
    FollowFocus();
    const float seconds = Time::RealDelta();
    if (!drag_) {
        Coast(seconds);
    } else if (seconds > 0) {
        // reportedOffset_ still holds the offset last reported, so the difference is the movement
        // since then. Smoothing keeps one uneven frame from deciding the speed at release.
        velocity_ = Lerp(velocity_, (offset_ - reportedOffset_) / seconds, Approach(kVelocityRate, seconds));
    }
    SyncScrollBar();
    if (std::exchange(reportedOffset_, offset_) != offset_) onScrolled.Raise();
}

void ScrollView::FollowFocus() {
    const EventSystem& events = EventSystem::Current();
    const Ref<Node> selected = events.Selected();
    // followed_ is updated before the other checks, so a new selection is weighed once, and
    // scrolling away from it later is not undone.
    if (std::exchange(followed_, selected) == selected || !selected || events.WasSelectedByPointer()) return;
    if (IsSelected() || !selected->ActiveInHierarchy() || !selected->IsInside(GetNode())) return;
    Reveal(*selected->FindInParents<Widget>());
}

void ScrollView::Coast(float seconds) {
    if (goal_ || glm::length(velocity_) < 8) velocity_ = Vec2(0);
    offset_ += velocity_ * seconds;
    const Vec2 rest = Limited(goal_.value_or(offset_));
    // Past an end the speed dies about ten times faster, at a rate of 36 against 3.5, while the
    // step below brings the content back.
    velocity_ *= 1 - Approach(rest == offset_ ? kFriction : 2 * kGlideRate, seconds);

    const bool glides = goal_ || movement == ScrollMovement::Elastic;
    offset_ = glides ? Lerp(offset_, rest, Approach(kGlideRate, seconds)) : rest;
    if (glm::length(offset_ - rest) < 0.25f) {
        offset_ = rest;
        goal_.reset();
    }
}

void ScrollView::SyncScrollBar() {
    if (!scrollBar_) return;
    const int axis = vertical_ ? 1 : 0;
    scrollBar_->handleSize = GetWidget().Size()[axis] / std::max(GetWidget().Extent()[axis], 1.0f);
    // Silently, or the listener set in OnEnable would call ScrollTo, which ends any glide or
    // coasting.
    scrollBar_->SetValueSilently(NormalizedPosition()[axis]);
}

bool ScrollView::TakesFocus() const {
    if (!Selectable::TakesFocus() || Range() == Vec2(0)) return false;
    return std::ranges::none_of(GetNode().FindAllInChildren<Selectable>(), [this](const Ref<Selectable>& control) {
        // Leaves out the view itself, since asking it again from here would never end.
        return control.Get() != this && control->TakesFocus();
    });
}

void ScrollView::OnPointerDown(PointerEvent&) {
    velocity_ = Vec2(0);
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    const bool sideways = std::abs(event.delta.x) > std::abs(event.delta.y);
    const bool forOuterView = !(sideways ? horizontal_ : vertical_) && NearestHandler<DragHandler>(GetNode().Parent());
    if (forOuterView || drag_ || !IsInteractable()) return event.PassOn();

    goal_.reset();
    velocity_ = Vec2(0);
    drag_ = {GetWidget().FromScreen(event.position), offset_, Vec2(-1)};
    for (const int axis : {0, 1}) {
        const float travel = (BarTrack(axis).Size() - BarHandle(axis).Size())[axis];
        const Vec2 pressedAt = GetWidget().FromScreen(event.pressPosition);
        if (travel <= 0 || !BarTrack(axis).Grown((kBarLane - kBarWidth) / 2).Contains(pressedAt)) continue;
        drag_->gain = Vec2(0);
        // Over the whole travel of the handle the content crosses its whole range: with a range of
        // 1200 and a travel of 300, each unit of pointer movement scrolls by 4.
        drag_->gain[axis] = Range()[axis] / travel;
    }
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (!drag_) return;
    const Vec2 offset = drag_->offset + (GetWidget().FromScreen(event.position) - drag_->pointer) * drag_->gain;
    offset_ = drag_->gain == Vec2(-1) ? Stretched(offset) : Limited(offset);
}

void ScrollView::OnEndDrag(PointerEvent&) {
    if (drag_ && drag_->gain != Vec2(-1)) velocity_ = Vec2(0);
    drag_.reset();
    onDragEnded.Raise();
}

void ScrollView::OnWheel(PointerEvent& event) {
    // Most mice have only the upright wheel.
    const Vec2 notches = vertical_ ? Vec2(event.delta.x, -event.delta.y) : Vec2(event.delta.x - event.delta.y, 0);
    if (!IsInteractable() || !GlideBy(notches * kNotch)) event.PassOn();
}

void ScrollView::OnMove(MoveEvent& event) {
    IsSelected() && GlideBy(event.Vector() * kNotch) ? event.Use() : event.PassOn();
}

Edges ScrollView::ContentInset() const {
    const Vec2 lanes = bar_ && !scrollBar_ ? Axes() * kBarLane : Vec2(0);
    return {.right = lanes.y, .bottom = lanes.x};
}

Rect ScrollView::BarTrack(int axis) const {
    if (!bar_ || scrollBar_ || Range()[axis] < 1) return {};
    Rect track = PaddedBounds();
    track.min[1 - axis] = track.max[1 - axis] - kBarWidth;
    return track;
}

Rect ScrollView::BarHandle(int axis) const {
    Rect handle = BarTrack(axis);
    if (handle.IsEmpty()) return {};
    const float track = handle.Size()[axis];
    const float share = GetWidget().Size()[axis] / GetWidget().Extent()[axis];
    const float length = std::min(track, std::max(track * share, kLeastHandle));
    // Clamped because an elastic pull takes offset_ outside the range, while the handle must stay
    // on its track. BarTrack is empty for a range below 1, so this never divides by zero.
    handle.min[axis] += (track - length) * Clamp01(offset_[axis] / Range()[axis]);
    handle.max[axis] = handle.min[axis] + length;
    return handle;
}

bool ScrollView::IsEmpty() const {
    const Ref<Widget> content = Content();
    return !content || !content->HasChildWidgets();
}

float ScrollView::OwnHeight(float) {
    return emptyNote_.term ? kEmptyHeight : 0;
}

std::string ScrollView::VisibleText() const {
    return IsEmpty() ? emptyNote_.Text() : "";
}

void ScrollView::PaintControl(Painter& painter) {
    const Theme& theme = Theme::Get();
    for (const int axis : {0, 1}) {
        painter.Box(BarTrack(axis), theme.raised.WithAlpha(0.5f), Painter::kRound);
        painter.Box(BarHandle(axis), theme.muted.WithAlpha(drag_ ? 1 : 0.6f), Painter::kRound);
    }
    if (!emptyNote_.term || !IsEmpty()) return;
    const Rect room = PaddedBounds();
    const ShapedText& note =
        emptyNote_.Shape({.style = TextStyle::Parse("body"), .bounds = room.Size(), .alignment = 0.5f});
    painter.Text(note, room.Center() - note.size / 2.0f, theme.muted);
}

}  // namespace fizzwick

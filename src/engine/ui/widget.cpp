/*
 * Links the scene's nodes into the widget tree that is laid out, and works out the widgets'
 * transforms and natural sizes. A change marks its widget and makes the Ui stale, while questions
 * about the layout go through Settle, which first brings it up to date. Link takes up the marks
 * and reports them upward, so that a changed widget and all its ancestors forget their measures.
 */
#include "engine/ui/widget.h"

#include <utility>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace fizzwick {

void Widget::Describe(Fields& fields) {
    fields.Optional("size", rules_.size);
    // Shares its storage with `size`, as `height` does, so both spellings set the same rule.
    fields.Optional("width", rules_.size.x);
    fields.Optional("height", rules_.size.y);
    fields.Optional("minWidth", rules_.minSize.x);
    fields.Optional("minHeight", rules_.minSize.y);
    fields.Optional("maxWidth", rules_.maxSize.x);
    fields.Optional("maxHeight", rules_.maxSize.y);
    fields.Optional("anchor", rules_.anchor);
    fields.Optional("pivot", rules_.pivot);
    fields.Optional("margin", rules_.margin);
    fields.Optional("grow", rules_.grow);
    fields.Optional("alignSelf", rules_.alignSelf);

    fields.Optional("layout", rules_.flow);
    fields.Optional("padding", rules_.padding);
    fields.Optional("gap", rules_.gap);
    fields.Optional("align", rules_.align);
    fields.Optional("justify", rules_.justify);
    fields.Optional("columns", rules_.columns);
    fields.Optional("cell", rules_.cell);

    // These three are not part of the rules, so changing them causes no layout: ToParent and
    // Ui::Show read them afresh.
    fields.Optional("offset", offset);
    fields.Optional("alpha", alpha);
    fields.Optional("clip", clip);
}

void Widget::OnFieldsChanged() {
    // Compared with the copy that Link took, so setting a field to the value it had costs nothing.
    if (rules_ != linkedRules_) Invalidate();
}

LayoutRules& Widget::EditRules() {
    // The mark is set before the caller writes. Write at once and do not keep the reference: a
    // layout in between clears the mark, and later writes go unnoticed.
    Invalidate();
    return rules_;
}

void Widget::Invalidate() {
    changed_ = true;
    // The stamp covers a widget that was just switched off but still had a place in the last
    // layout. Any other inactive widget only keeps its mark until it is linked.
    if (GetNode().ActiveInHierarchy() || stamp_ == Ui::Current().stamp_) Ui::Current().stale_ = true;
}

// For a graphic whose content has changed: a new text of the same natural size needs no new
// layout.
void Widget::Remeasure() {
    if (changed_ || !Settle()) return Invalidate();
    // The height is asked for at the width inside the padding: 200 wide with 10 on each side asks
    // for 180.
    const Vec2 measure(OwnWidth(), OwnHeight(rect_.Size().x - rules_.padding.Sum().x));
    if (std::exchange(lastMeasure_, measure) != measure) Invalidate();
}

bool Widget::Settle() {
    Ui& ui = Ui::Current();
    // Others may ask from their OnEnable, before this widget has had its own.
    if (GetNode().ActiveInHierarchy() && Enabled() && !IsActiveAndEnabled()) ui.stale_ = true;
    ui.UpdateLayout();
    // 0 means never linked. An older stamp means left out of the latest layout, so `parent_` and
    // `children_` may be out of date.
    return stamp_ != 0 && stamp_ == ui.stamp_;
}

Rect Widget::LayoutRect() {
    Settle();
    return rect_;
}

Vec2 Widget::Extent() {
    Settle();
    return extent_;
}

Widget* Widget::ParentWidget() {
    return Settle() ? parent_ : nullptr;
}

bool Widget::HasChildWidgets() {
    return Settle() && !children_.empty();
}

Transform2D Widget::ToScreen() {
    Transform2D transform = {};
    const bool linked = Settle();
    // Goes from the widget outward, and stops at the widget itself if it is not linked. Each
    // ancestor's shift comes before its own transform, as in Ui::Show; the widget's own shift
    // concerns only its children.
    for (const Widget* widget = this; widget; widget = linked ? widget->parent_ : nullptr) {
        if (widget != this) transform.origin += widget->ContentShift();
        transform = widget->ToParent() * transform;
    }
    return Transform2D{glm::mat2(Ui::Current().Scale())} * transform;
}

Transform2D Widget::ToParent() const {
    const Node& node = GetNode();
    glm::mat2 axes(node.LocalScale().x, 0, 0, node.LocalScale().y);
    if (node.LocalRotation() != kNoRotation) axes = glm::mat2(glm::mat3_cast(node.LocalRotation())) * axes;
    const Vec2 pivot = rules_.pivot * rect_.Size();
    // Keeps the pivot in place: at a width of 100, a pivot of 0.5 and a scale of 2, the origin
    // moves by 50 - 100 = -50, and the widget spans -50 to 150 around 50.
    return {axes, rect_.min + offset + Vec2(node.LocalPosition()) + pivot - axes * pivot};
}

Vec2 Widget::ContentShift() const {
    Vec2 shift(0);
    for (const Graphic* graphic : graphics_) shift += graphic->ContentShift();
    return shift;
}

float Widget::OwnWidth() {
    float width = 0;
    for (Graphic* graphic : graphics_) width = std::max(width, graphic->OwnWidth());
    return width;
}

float Widget::OwnHeight(float width) {
    float height = 0;
    for (Graphic* graphic : graphics_) height = std::max(height, graphic->OwnHeight(width));
    return height;
}

bool Widget::Link(Widget* parent, uint64_t stamp, int language) {
    // Each exchange has to run whatever the ones before it found, hence |= and not a
    // short-circuiting ||.
    bool changed = std::exchange(changed_, false);
    changed |= std::exchange(parent_, parent) != parent;
    changed |= std::exchange(language_, language) != language;
    stamp_ = stamp;
    linkedRules_ = rules_;
    FindGraphics();

    std::vector<LayoutBox*> children;
    FindChildren(GetNode(), children);
    // Catches children that were added, removed or reordered.
    changed |= children != children_;
    children_ = std::move(children);
    // Here too |= matters, as every child must be linked even once a change is known.
    for (size_t i = 0; i < children_.size(); ++i) changed |= ChildAt(i).Link(this, stamp, language);

    if (changed) Forget();
    return changed;
}

void Widget::FindGraphics() {
    graphics_.clear();
    canvas_ = nullptr;
    group_ = nullptr;
    inset_ = {};
    scrolls_ = glm::bvec2(false);
    for (const auto& component : GetNode().RawComponents()) {
        if (component.get() == this) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            if (!graphic->Enabled()) continue;
            graphics_.push_back(graphic);
            // The last inset that is not empty wins; they do not add up.
            if (graphic->ContentInset() != Edges{}) inset_ = graphic->ContentInset();
            scrolls_ = scrolls_ || graphic->Scrolls();
        } else if (auto* canvas = dynamic_cast<Canvas*>(component.get())) {
            // Kept even when disabled, as Ui::Show checks that for itself and then hides the
            // subtree.
            canvas_ = canvas;
        } else if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
            group_ = group;
        }
    }
}

void Widget::FindChildren(const Node& node, std::vector<LayoutBox*>& children) {
    for (const auto& child : node.RawChildren()) {
        if (!child->ActiveInHierarchy()) continue;
        Widget* widget = child->RawGet<Widget>();
        // A node without a widget is looked through, and its descendants go to the nearest widget
        // above. A disabled widget is left out with everything below it.
        if (!widget) FindChildren(*child, children);
        if (widget && widget->Enabled()) children.push_back(widget);
    }
}

}  // namespace fizzwick

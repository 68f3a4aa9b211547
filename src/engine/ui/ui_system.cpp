/*
 * Keeps the layout current, flattens the widget trees into a list of what is on the screen, and
 * answers hit tests, coverage and drawing from that list. UpdateLayout returns early unless
 * something has changed; otherwise it links and places each root. Show walks down from the roots
 * with the inherited state, and Shown sorts the result. Each call of Shown refills the same list,
 * which ends the use of earlier spans.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/host/host.h"
#include "engine/localization/localization.h"
#include "engine/render/text/fonts.h"
#include "engine/scene/app.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/delivery.h"

namespace fizzwick {
namespace {

constexpr float kInvisible = 0.004f;

/// Across its axis a scroll view lets this much jut out: a badge, a shadow.
constexpr float kScrollOverhang = 12;

bool TakesPointer(const Node& node) {
    return HasHandler<PointerHandler>(node) || HasHandler<DragHandler>(node);
}

// A canvas below another is reached through that one's tree; as a root it would be shown twice.
bool IsTopCanvas(const Canvas& canvas) {
    const Ref<Node> parent = canvas.GetNode().Parent();
    return canvas.GetNode().ActiveInHierarchy() && !(parent && parent->FindInParents<Canvas>());
}

}  // namespace

// The second test takes the pixel back into the widget's own units, so a turned widget is not hit
// in the empty corners of its bounding rectangle. The inverse exists because Show leaves out
// transforms without one.
bool ShownWidget::Contains(Vec2 pixel) const {
    return VisibleRect().Contains(pixel) && Rect{Vec2(0), widget->Size()}.Contains(toScreen.Inverse()(pixel));
}

Ui::Ui(App& app) : app_(app), painter_(app.Get<Fonts>()) {
    app.Get<Localization>().OnLocalizeEvent.Subscribe(&life_, [this] {
        // Link compares this count with each widget's own, so all of them forget their measures
        // although no node has changed.
        ++language_;
        stale_ = true;
    });
}

Ui& Ui::Current() {
    return AppState<Ui>();
}

Vec2 Ui::ScreenSize() const {
    // At least one pixel each way, since UpdateLayout divides by the scale that comes from this.
    return glm::max(pictureSize_ ? *pictureSize_ : app_.GetHost().ScreenSize().ToVec2(), 1.0f);
}

float Ui::Scale() const {
    return ScaleFor(ScreenSize());
}

void Ui::AddCanvas(Canvas& canvas) {
    canvases_.emplace_back(&canvas);
    stale_ = true;
}

void Ui::UpdateLayout() {
    const uint64_t structure = app_.GetWorld().StructureVersion();
    if (!stale_ && structure == structureVersion_ && ScreenSize() == laidOutFor_) return;
    // All three are recorded before the work, so an Invalidate during the layout stays set for the
    // next call instead of being wiped at the end.
    stale_ = false;
    structureVersion_ = structure;
    laidOutFor_ = ScreenSize();

    // Widgets that Link does not reach keep an older stamp, by which Widget::Settle tells that
    // they have no part in the layout.
    ++stamp_;
    FindRoots();
    for (Widget* root : roots_) {
        root->Link(nullptr, stamp_, language_);
        // Layout is in units: at a scale of 2, 2560 by 1440 pixels are 1280 by 720.
        layoutCount_ += root->Place({Vec2(0), laidOutFor_ / Scale()});
    }
}

void Ui::FindRoots() {
    // Must come first, as the loop below dereferences every entry.
    std::erase_if(canvases_, [](const Ref<Canvas>& canvas) { return !canvas; });
    roots_.clear();
    for (const Ref<Canvas>& canvas : canvases_) {
        if (IsTopCanvas(*canvas)) roots_.push_back(&*canvas->Get<Widget>());
    }
}

std::span<const ShownWidget> Ui::Shown() {
    UpdateLayout();
    shown_.clear();
    for (Widget* root : roots_) Show(*root, {.toScreen = {glm::mat2(Scale())}, .clip = {Vec2(0), laidOutFor_}});
    // A canvas's order outranks the place in the tree, which keeps parents below their children
    // within one order. No two places are equal, so an unstable sort will do.
    const auto depth = [](const ShownWidget& shown) { return std::pair(shown.order, shown.placeInTree); };
    if (!std::ranges::is_sorted(shown_, {}, depth)) std::ranges::sort(shown_, {}, depth);
    return shown_;
}

// `shown` arrives as a copy of the parent's state, is turned into this widget's and stored, and is
// then adjusted for the children.
void Ui::Show(Widget& widget, ShownWidget shown) {
    if (const Canvas* canvas = widget.canvas_) {
        if (!canvas->Enabled()) return;
        shown.hitTest &= canvas->hitTest;
        shown.order = canvas->order.value_or(shown.order);
        // A canvas with an order of its own escapes the clips of its ancestors, so a popup inside
        // a scroll view is not cut off.
        if (canvas->order) shown.clip = {Vec2(0), laidOutFor_};
    }
    if (widget.group_ && widget.group_->Enabled()) shown.passThrough |= !widget.group_->blocksPointer;

    shown.widget = &widget;
    shown.placeInTree = shown_.size();
    shown.toScreen = shown.toScreen * widget.ToParent();
    shown.rect = shown.toScreen(Rect{Vec2(0), widget.rect_.Size()});
    shown.alpha *= Clamp01(widget.alpha);
    shown.solid = false;
    for (const Graphic* graphic : widget.graphics_) {
        // The children inherit this too: a widget at 0.5 with a graphic at 0.5 starts them at
        // 0.25.
        shown.alpha *= graphic->Opacity();
        shown.solid |= graphic->IsSolid() && !shown.passThrough;
    }
    // Leaves out the whole subtree, not just this widget.
    if (shown.alpha < kInvisible || !shown.toScreen.IsInvertible()) return;
    shown_.push_back(shown);

    // Applied after the widget is stored, so it limits the children and not the widget itself.
    if (widget.clip) {
        shown.clip = shown.clip.Intersection(shown.rect);
    } else if (glm::any(widget.scrolls_)) {
        // The overhang is only on the axis that does not scroll: a vertical view at a scale of 2
        // gets 24 pixels left and right, and none above or below.
        const Vec2 overhang = Vec2(glm::not_(widget.scrolls_)) * kScrollOverhang * Scale();
        shown.clip = shown.clip.Intersection({shown.rect.min - overhang, shown.rect.max + overhang});
    }
    // Taken through the transform, so that scrolled content moves along the widget's own axes even
    // when it is turned or scaled.
    shown.toScreen.origin = shown.toScreen(widget.ContentShift());
    for (size_t i = 0; i < widget.children_.size(); ++i) Show(widget.ChildAt(i), shown);
}

Ref<Node> Ui::HitTest(Vec2 pixel) {
    const std::span<const ShownWidget> all = Shown();
    // From the top down. A solid widget stops the search even without a handler, so nothing
    // beneath it is hit.
    for (auto shown = all.rbegin(); shown != all.rend(); ++shown) {
        if (!shown->hitTest || shown->passThrough || !shown->Contains(pixel)) continue;
        if (shown->solid || TakesPointer(shown->widget->GetNode())) return &shown->widget->GetNode();
    }
    return {};
}

bool Ui::CoversTheScreen() {
    // Within half a pixel, which the scaling of the layout may leave.
    const Vec2 screen = ScreenSize() - 0.5f;
    for (const ShownWidget& shown : Shown()) {
        const Rect covered = shown.VisibleRect();
        // One opaque widget has to cover the screen alone; several that fill it together do not
        // count. On a screen 1280 wide, a right edge at 1279.5 still passes.
        if (shown.alpha < 1 || glm::any(glm::greaterThan(covered.min, Vec2(0.5f))) ||
            glm::any(glm::lessThan(covered.max, screen)))
            continue;
        if (std::ranges::any_of(shown.widget->graphics_,
                                [](const Graphic* graphic) { return graphic->CoversItsRect(); }))
            return true;
    }
    return false;
}

const DrawList& Ui::BuildDrawList(Vec2 pictureSize) {
    // Overrides the host's screen size for Scale() and Shown() below, so it is set first and
    // cleared at the end. A picture of another size therefore causes a new layout.
    pictureSize_ = pictureSize;
    const float scale = Scale();
    painter_.BeginFrame(pictureSize, scale);
    for (const ShownWidget& shown : Shown()) {
        // Rings and shadows reach a little beyond a widget.
        if (shown.rect.Grown(32 * scale).Intersection(shown.clip).IsEmpty()) continue;
        for (Graphic* graphic : shown.widget->graphics_) {
            painter_.BeginWidget(shown.toScreen, shown.clip, shown.alpha);
            graphic->Guarded([&] { graphic->Paint(painter_); });
        }
    }
    pictureSize_.reset();
    return painter_.List();
}

std::vector<VisibleWidget> ListVisibleWidgets(App& app) {
    Ui& ui = app.Get<Ui>();
    const std::span<const ShownWidget> now = ui.Shown();
    // A copy, since any further call of Shown() would refill the list that the span looks into.
    const std::vector<ShownWidget> all(now.begin(), now.end());

    std::vector<VisibleWidget> visible;
    for (auto shown = all.begin(); shown != all.end(); ++shown) {
        Node& node = shown->widget->GetNode();
        VisibleWidget entry{.node = &node, .rect = shown->VisibleRect()};
        for (const auto& component : node.RawComponents()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic && graphic->Enabled()) entry.text += graphic->VisibleText();
        }
        if (entry.rect.IsEmpty() || (entry.text.empty() && !TakesPointer(node))) continue;

        // What lies inside the node does not count as cover, such as a label on its button.
        const auto covers = [&](const ShownWidget& other) {
            return other.solid && other.Contains(entry.rect.Center()) && !other.widget->GetNode().IsInside(node);
        };
        const Ref<Selectable> control = node.Get<Selectable>();
        // Only later entries can cover this one, as the list runs from the bottom up.
        entry.pressable = TakesPointer(node) && !shown->passThrough && (!control || control->IsInteractable()) &&
                          std::none_of(shown + 1, all.end(), covers);
        entry.path = node.Path();
        visible.push_back(std::move(entry));
    }
    return visible;
}

}  // namespace fizzwick

/*
 * Answers what a player could tell from the screen: which layers are shown, whether a widget can
 * be hit, has the focus or is disabled, and all of it as text. Questions about the pointer and the
 * focus are settled by the nearest node upwards that handles the pointer, so a button and the
 * label on it count as one.
 */
#include "drive/screen.h"

#include <fmt/ranges.h>

#include "base/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"

namespace fizzwick {
namespace {

/// What a click on the node would go to.
Ref<Node> Receiver(Ref<Node> node) {
    while (node && !HasHandler<PointerHandler>(*node)) node = node->Parent();
    // Null if neither the node nor anything above it handles the pointer.
    return node;
}

bool Reaches(const Ref<Node>& hit, const Ref<Node>& target) {
    if (!hit) return false;
    // A drag passes through the buttons in a list to the list.
    if (HasHandler<DragHandler>(*target)) return hit->IsInside(*target);
    // Without the first test, two nodes that nothing handles would both give null and count as the
    // same.
    return Receiver(target) && Receiver(hit) == Receiver(target);
}

// The search goes down until it meets a node named "UI" and looks no deeper than its children. A
// child without a "Container" is left out.
void CollectLayers(const Node& node, std::vector<Node*>& layers) {
    for (const auto& child : node.RawChildren()) {
        if (node.Name() != "UI") {
            CollectLayers(*child, layers);
        } else if (child->Find("Container")) {
            layers.push_back(child.get());
        }
    }
}

std::set<std::string> LayerNames(App& app, bool onlyShown) {
    std::vector<Node*> layers;
    for (const Ref<Node>& scene : app.Get<Scenes>().All()) CollectLayers(*scene, layers);
    // Layers of the same name in several scenes become one entry, which is shown if one of them
    // is.
    std::set<std::string> names;
    for (Node* layer : layers) {
        if (!onlyShown || layer->Find("Container")->ActiveInHierarchy()) names.insert(layer->Name());
    }
    return names;
}

std::string DescribeWidget(App& app, const VisibleWidget& widget) {
    std::string line = "  " + widget.path;
    if (!widget.text.empty()) line += fmt::format(" \"{}\"", ReplaceAll(widget.text, "\n", "\\n"));
    const Rect& rect = widget.rect;
    line += fmt::format(" {:.0f},{:.0f} {:.0f}x{:.0f}", rect.min.x, rect.min.y, rect.Size().x, rect.Size().y);

    const Ref<Toggle> toggle = widget.node->Get<Toggle>();
    // IsDisabled and HasFocus also hold for a label on a control. Testing for the control itself
    // keeps the marks from appearing twice.
    const bool isControl = static_cast<bool>(widget.node->Get<Selectable>());
    const std::pair<bool, const char*> marks[] = {
        {widget.pressable, "pressable"},
        {isControl && IsDisabled(widget), "disabled"},
        {isControl && !IsDisabled(widget) && !widget.pressable, "covered"},
        {toggle && toggle->IsOn(), "on"},
        {isControl && HasFocus(app, widget), "focused"},
    };
    for (const auto& [applies, mark] : marks) {
        if (applies) line += fmt::format(" [{}]", mark);
    }
    return line + "\n";
}

}  // namespace

bool IsDisabled(const VisibleWidget& widget) {
    const Ref<Selectable> control = widget.node->FindInParents<Selectable>();
    return control && !control->IsInteractable();
}

bool HasFocus(App& app, const VisibleWidget& widget) {
    const Ref<Node> selected = app.Get<EventSystem>().Selected();
    // Receiver may be null, so an empty selection must be ruled out before the two are compared.
    return selected && selected == Receiver(widget.node);
}

std::optional<Vec2> ReachablePoint(App& app, const VisibleWidget& widget) {
    // The centre is tried first, then places near the edges, so a widget that is partly covered
    // can still be hit. On one of 100x40 the first three points are 50,20, then 15,20 and 85,20.
    constexpr float kPlaces[] = {0.5f, 0.15f, 0.85f};
    for (const float y : kPlaces) {
        for (const float x : kPlaces) {
            const Vec2 point = widget.rect.min + widget.rect.Size() * Vec2(x, y);
            if (Reaches(app.Get<Ui>().HitTest(point), widget.node)) return point;
        }
    }
    return std::nullopt;
}

std::string WhyUnreachable(App& app, const VisibleWidget& widget) {
    // Only the centre is tested. A hit on nothing, or on a node above or below the widget in its
    // own branch, means that no other widget is in the way.
    const Ref<Node> hit = app.Get<Ui>().HitTest(widget.rect.Center());
    if (!hit || widget.node->IsInside(*hit) || hit->IsInside(*widget.node)) return "takes no clicks";
    return "is covered by " + hit->Path();
}

bool IsEditingText(App& app) {
    const Ref<Node> selected = app.Get<EventSystem>().Selected();
    const Ref<InputField> field = selected ? selected->Get<InputField>() : Ref<InputField>();
    // An input field can be selected without being edited, so the focus alone is not enough.
    return field && field->IsEditing();
}

std::set<std::string> AllLayers(App& app) {
    return LayerNames(app, false);
}

std::set<std::string> ShownLayers(App& app) {
    return LayerNames(app, true);
}

std::string DescribeScreen(App& app) {
    std::string text = fmt::format("layers: {}\n", fmt::join(ShownLayers(app), " "));
    for (const VisibleWidget& widget : ListVisibleWidgets(app)) text += DescribeWidget(app, widget);
    return text;
}

}  // namespace fizzwick

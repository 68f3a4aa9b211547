#pragma once

#include <optional>

#include "engine/ui/widget.h"

namespace fizzwick {

/// The top of a tree of widgets, as large as the screen; or, further down, a part with a place of its own in the
/// drawing order. While it is disabled its widgets stay active, but are not shown.
class Canvas : public Component {
public:
    void Describe(Fields& fields) override;

    /// Higher is on top, and escapes any mask above. Without one it is drawn along with what surrounds it.
    std::optional<int> order;
    /// Whether the pointer can reach its widgets.
    bool hitTest = true;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

/// Fades and switches all the widgets at and below its node.
class CanvasGroup : public Component {
public:
    void Describe(Fields& fields) override;

    /// The widget's own. What is faded out entirely cannot be pressed either.
    float Alpha() const { return Get<Widget>()->alpha; }
    void SetAlpha(float alpha) { Get<Widget>()->alpha = alpha; }

    bool interactable = true;
    bool blocksPointer = true;

protected:
    void OnCreate() override { Get<Widget>()->Invalidate(); }
    void OnDestroy() override { Get<Widget>()->Invalidate(); }
};

}  // namespace fizzwick

#pragma once

// Components that bring an item of a scroll view to a fixed place, where the view by itself only keeps it in sight.

#include "engine/scene.h"
#include "engine/ui.h"

namespace fizzwick {

class ScrollView;
class Widget;

class ScrollRectScroller : public Component {
public:
    void Describe(Fields& fields) override;

    /// Scrolls the target to the view's top left corner.
    void SnapTo(Widget& target) const;

private:
    /// By default the one on its own node.
    Ref<ScrollView> scrollRect_;
};

/// Snaps the scroller above it to its own item when a key or pad selects that.
class ScrollRectScrollerInvoker : public Component, public SelectHandler {
public:
    void OnSelect(UiEvent& event) override;
};

/// Sits on a scroll view.
class ScrollRectEnsureVisibility : public Component {
public:
    void Describe(Fields& fields) override;

    /// Scrolls the target to the middle of the mask, which by default is the whole view.
    void CenterOnItem(Widget& target) const;

private:
    Ref<Widget> maskTransform_;
    bool horizontal_ = true;
    bool vertical_ = true;
};

/// Centres its own item, or another widget, when a key or pad selects it.
class ScrollRectEnsureVisbilityInvoker : public Component, public SelectHandler {
public:
    void Describe(Fields& fields) override;
    void OnSelect(UiEvent& event) override;

private:
    bool useOwnTransform_ = true;
    Ref<Widget> transformToFocus_;
};

/// Sits on a scroll view, and reports a drag that ends with the content pulled far down.
class PullDownScrollRect : public Component {
public:
    void Describe(Fields& fields) override;

    Event<> OnPullDown;
    float TriggerValue = -200;

private:
    void OnStart() override;
    void OnEndDrag() const;
};

}  // namespace fizzwick

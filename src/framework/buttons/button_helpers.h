#pragma once

// Small components that redirect clicks, cancels and the focus.

#include <vector>

#include "engine/ui.h"
#include "framework/layers/layer.h"

namespace fizzwick {

/// Locks its button for a while after a layer was shown or hidden.
class ButtonDelay : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnLayerChange(Layer layer, UIAction action);

    float time_ = 1;
    Layer reactToLayer_ = Layer::None;
    UIAction reactToAction_ = UIAction::Show;
};

/// Passes one button's clicks on to another.
class ButtonInvoker : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Button> buttonToInvoke_;
    Ref<Button> buttonToInvokeFrom_;
};

/// Shows some nodes while its own has the focus, and others while it has not.
class EnableOnSelect : public Component, public SelectHandler {
public:
    void Describe(Fields& fields) override;
    void OnSelect(UiEvent&) override { Apply(true); }
    void OnDeselect(UiEvent&) override { Apply(false); }

private:
    void OnStart() override;
    void Apply(bool selected) const;

    std::vector<Ref<Node>> activeOnSelect_;
    std::vector<Ref<Node>> activeOnDeselect_;
};

/// Answers the cancel input by clicking a button.
class TriggerButtonOnCancel : public Component, public CancelHandler {
public:
    void Describe(Fields& fields) override;
    void OnCancel(UiEvent& event) override;

    Event<> OnCancelEventReceived;

private:
    Ref<Button> button_;
};

/// Hands the cancel input on to whatever handles it further up.
class CancelEventRedirect : public Component, public CancelHandler {
public:
    void OnCancel(UiEvent& event) override { event.PassOn(); }
};

/// A button with chosen neighbours in some directions, and automatic ones in the others.
class SemiAutomaticNavigationButton : public Button {
public:
    void Describe(Fields& fields) override;
};

}  // namespace fizzwick

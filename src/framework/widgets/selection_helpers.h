#pragma once

// Components that choose what has the focus, or follow it.

#include "engine/scene.h"
#include "engine/ui.h"

namespace fizzwick {

class ManualSelect : public Component {
public:
    void Describe(Fields& fields) override;

    /// Gives its node the focus, unless that is hidden.
    void SetSelectable() const;
};

/// Takes the focus whenever its node appears.
class SetSelectedOnEnable : public Component {
    void OnEnable() override;
    void OnStart() override { TakeFocus(); }
    void TakeFocus() const;
};

/// Gives another node the focus whenever its own appears.
class SetSelectedObjectOnEnable : public Component {
public:
    void Describe(Fields& fields) override;

    Event<> OnEnabledEventReceived;

private:
    void OnEnable() override;

    Ref<Node> objectToSelect_;
};

enum class SelectivatorMode { SelectMode, Image, SceneObject, MethodCall };

/// In the mode MethodCall, makes calls when its node gains and loses the focus.
class Selectivator : public Component, public SelectHandler {
public:
    void Describe(Fields& fields) override;
    void OnSelect(UiEvent& event) override;
    void OnDeselect(UiEvent& event) override;

    void CallSelectedMethod() const { onSelectedMethodCall_.Raise(); }
    void CallNormalMethod() const { onNormalMethodCall_.Raise(); }

private:
    SelectivatorMode selectivatorMode_ = SelectivatorMode::MethodCall;
    Event<> onNormalMethodCall_;
    Event<> onSelectedMethodCall_;
};

}  // namespace fizzwick

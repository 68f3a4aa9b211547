#pragma once

// A button that shows one more node while it has the focus, and the mode selection's entries. As a node's tag, each
// brings its Button.

#include "engine/scene.h"
#include "engine/ui.h"

namespace fizzwick {

namespace Simulation {
enum class GameMode;
}

/// Base of a button that shows one more node while it has the focus.
class HighlightedButton : public Component, public SelectHandler {
public:
    void Describe(Fields& fields) override;
    void OnSelect(UiEvent&) override { Highlight(true); }
    void OnDeselect(UiEvent&) override { Highlight(false); }
    void SetInteractable(bool interactable) const;

    Ref<Node> ActiveLayer;

protected:
    void OnCreate() override;
    virtual void OnClicked() = 0;

private:
    void Highlight(bool on) const;
};

/// An entry of the mode selection.
class ModeButton : public HighlightedButton {
public:
    void Describe(Fields& fields) override;

    Simulation::GameMode gameMode{};
    Signal<Simulation::GameMode> OnButtonClicked;

protected:
    void OnClicked() override { OnButtonClicked.Raise(gameMode); }
};

}  // namespace fizzwick

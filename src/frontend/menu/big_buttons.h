#pragma once

// The large buttons of the menus. As a node's tag, each brings its Button.

#include <string>

#include "engine/scene.h"
#include "engine/ui.h"

namespace fizzwick {

class Animator;
class Label;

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

/// Says "Play" over the name of the chosen mode.
class ButtonBig : public HighlightedButton {
public:
    void Describe(Fields& fields) override;

    /// The term is for translating it again when the language changes.
    void SetHeadlineText(const std::string& text, std::string_view locaTerm) { headline_.Set(text, locaTerm); }
    void SetSublineText(const std::string& text, std::string_view locaTerm) { subline_.Set(text, locaTerm); }
    static void SetText(Label& label, std::string newText);

    /// Names the room's mode, or outside a room this device's.
    void ResetToCurrentGameMode();

    Signal<> OnButtonClicked;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnClicked() override { OnButtonClicked.Raise(); }

private:
    /// One text, in the button's plain and its highlighted look.
    struct Line {
        void Set(const std::string& text, std::string_view newTerm);
        void Retranslate();

        Ref<Label> inactive;
        Ref<Label> active;
        std::string term;
    };

    void OnGameModeSelected(Simulation::GameMode mode);

    Line headline_;
    Line subline_;
};

class PlayButton : public ButtonBig {
public:
    enum class PlayButtonStates { Alone, WaitingForPlayers, SetReady, Ready };
};

/// The main menu's play button, which is a party's ready button too.
class PlaySelectionButton : public Component {
public:
    void Describe(Fields& fields) override;

    /// The term is for translating it again when the language changes.
    void SetHeadLineText(const std::string& text, std::string_view locaTerm);
    /// Without `constantShow` it fades after a moment.
    void SetSubLineText(const std::string& text, std::string_view locaTerm, bool constantShow);
    void SetInteractable(bool interactable) const;

    /// Passes whether the first local player is ready.
    Signal<bool> OnButtonClicked;

private:
    void OnCreate() override;
    void OnClicked() const;
    void OnLocalizeEvent();

    Ref<Label> headLineText_;
    Ref<Label> subLineText_;
    std::string currentHeadlineTerm_;
    std::string currentSublineTerm_;
};

}  // namespace fizzwick

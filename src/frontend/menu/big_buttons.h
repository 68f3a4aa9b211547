#pragma once

// The large buttons of the menus. As a node's tag, each brings its Button.

#include <string>

#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/widgets/highlighted_button.h"

namespace fizzwick {

class Label;

namespace Simulation {
enum class GameMode;
}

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

}  // namespace fizzwick

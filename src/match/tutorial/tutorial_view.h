#pragma once

#include "engine/ui.h"
#include "framework/layers/layer.h"
#include "framework/layers/view.h"

namespace fizzwick {

class Button;
class TutorialDirector;

/// The buttons that both tutorials show between their lessons.
struct TutorialButtons {
    void Describe(Fields& fields);

    /// After the last lesson, Next becomes Play.
    void Offer(bool finished) const;

    Ref<Button> next;
    Ref<Button> again;
    Ref<Button> mainMenu;
};

/// The screen between the clips of the cinematic tutorial.
class TutorialView : public View, public CancelHandler {
public:
    void Describe(Fields& fields) override;
    void onShow() override;
    /// Back leaves for the main menu, as its button does, also while a chapter plays.
    void OnCancel(UiEvent& event) override;

    /// Closes every screen and loads the film's scene, whose director starts it: what accepting the offer does.
    static void Begin();
    /// Gives the menus their camera back.
    void UnloadScene();

private:
    void OnEnable() override;
    void Update() override;
    void OnStartTutorial(TutorialDirector& director);
    void OnNext();
    void OnAgain();
    void LeaveFor(Layer layer);

    TutorialButtons buttons_;
    Ref<TutorialDirector> director_;
    Ref<Node> originalMainCam_;
    bool tutorialFinished_ = false;
};

}  // namespace fizzwick

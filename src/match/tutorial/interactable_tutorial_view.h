#pragma once

#include <array>

#include "match/tutorial/tutorial_view.h"

namespace fizzwick {

namespace Simulation {
struct EventShowTutorialInfo;
struct EventTutorialPhaseFinished;
}  // namespace Simulation

/// The screen of the interactive tutorial, which is one local match for each phase. It shows the hints that the rules
/// ask for, and after each phase the way on. The lobby starts each of the matches.
class InteractableTutorialView : public View {
public:
    void Describe(Fields& fields) override;
    void onShow() override { HideAll(); }

    /// From a menu that has hidden itself.
    static void Begin();
    static bool TutorialFinished();

    void HideAll();
    void ShowButtons();
    static void EndGame();

private:
    void OnEnable() override;
    void OnSceneLoadDone();
    void OnShowTutorialInfo(const Simulation::EventShowTutorialInfo& event);
    void OnTutorialPhaseFinished(const Simulation::EventTutorialPhaseFinished& event);
    void OnNext();
    void OnAgain();
    void OnMainMenu();

    TutorialButtons buttons_;
    Ref<Node> buttonsLayer_;
    Ref<Node> phaseFinishedLayer_;
    /// In the order of TutorialInfo, from Movement on.
    std::array<Ref<Node>, 6> infoLayers_;
    float phaseFinishedDuration_ = 1;

    RoutineHandle buttonRoutine_;
};

}  // namespace fizzwick

/*
 * Leads the player from clip to clip of the cinematic tutorial. Begin loads the film's scene
 * beside those already loaded; its director announces itself through OnStartTutorial, and the view
 * then keeps hold of it and switches the menus' camera off. The buttons hide the screen and have
 * the director go on or repeat, or they leave through LeaveFor, which unloads the scene and brings
 * the camera back.
 */
#include "match/tutorial/tutorial_view.h"

#include "engine/render.h"
#include "framework/buttons/open_close_button.h"
#include "framework/framework.h"
#include "match/cameras/camera_manager.h"
#include "match/tutorial/tutorial_director.h"

namespace fizzwick {
namespace {

constexpr int kTutorialScene = 1;

}  // namespace

void TutorialButtons::Describe(Fields& fields) {
    fields.Required("nextButton", next);
    fields.Required("againButton", again);
    fields.Required("mainMenuButton", mainMenu);
}

void TutorialButtons::Offer(bool finished) const {
    next->SetTerm(finished ? "Shared/PlayText" : "Shared/NextText");
    Focus(next);
}

void TutorialView::Describe(Fields& fields) {
    buttons_.Describe(fields);
}

void TutorialView::onShow() {
    buttons_.Offer(tutorialFinished_);
    buttons_.again->SetActive(!tutorialFinished_);
}

void TutorialView::OnCancel(UiEvent&) {
    // Goes through the button, so that the back key and a click share one way out.
    ClickBack(buttons_.mainMenu);
}

void TutorialView::Update() {
    // Between chapters the screen itself hears it, once the menu has closed: shown again while still closing, the
    // menu would close all the same and leave the screen empty.
    const bool between = director_ && director_->IsActiveAndEnabled() && !IsShown(Layer::Tutorial);
    if (between && !IsShown(Layer::Main) && BackWasPressed()) LeaveFor(Layer::Main);
}

void TutorialView::Begin() {
    UIManager::Instance()->HideAll(Layer::DebugStuff);
    UIManager::Instance()->Switch(GameEnvironment::Default);
    Scenes::Instance().Load(Scenes::NameAt(kTutorialScene), SceneMode::Additive);
}

void TutorialView::UnloadScene() {
    // Both references are empty until a film has started. With the director switched off, Update
    // also stops taking the back key for the film.
    if (director_) director_->SetActive(false);
    if (originalMainCam_) originalMainCam_->SetActive(true);
    Scenes::Instance().Unload(Scenes::NameAt(kTutorialScene));
}

void TutorialView::OnEnable() {
    Listen(Events::Instance()->OnTutorialAccepted, &TutorialView::Begin);
    Listen(Events::Instance()->OnStartTutorial, &TutorialView::OnStartTutorial);
    Listen(Events::Instance()->OnTutorialFinished, [this] { tutorialFinished_ = true; });
    // A lost connection brings the main menu back, without asking.
    Listen(Events::Instance()->OnLayerChange, [this](Layer layer, UIAction action) {
        // LeaveFor shows the main menu as well, so UnloadScene can run a second time from here and
        // has to bear being repeated.
        if (layer == Layer::Main && action == UIAction::Show && director_) UnloadScene();
    });
    Listen(buttons_.next->onClick, &TutorialView::OnNext);
    Listen(buttons_.again->onClick, &TutorialView::OnAgain);
    Listen(buttons_.mainMenu->onClick, [this] { LeaveFor(Layer::Main); });
}

void TutorialView::OnStartTutorial(TutorialDirector& director) {
    director_ = &director;
    // The view outlasts a film, so the flag of an earlier showing must go, or the first stop would
    // already offer Play.
    tutorialFinished_ = false;
    originalMainCam_ = &CameraManager::Instance()->GetUiCamera()->GetNode();
    originalMainCam_->SetActive(false);
}

void TutorialView::OnNext() {
    if (tutorialFinished_) return LeaveFor(Layer::Lobby);
    HideLayer(Layer::Tutorial, 0);
    director_->PlayNext();
}

void TutorialView::OnAgain() {
    HideLayer(Layer::Tutorial, 0);
    director_->PlayAgain();
}

void TutorialView::LeaveFor(Layer layer) {
    HideLayer(Layer::Tutorial, 0);
    // Comes before the new layer is shown, so that the menus' camera is on again by the time they
    // appear.
    UnloadScene();
    ShowLayer(layer, 0);
    UIManager::Instance()->Switch(GameEnvironment::PlayerMenu);
}

}  // namespace fizzwick

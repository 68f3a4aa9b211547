/*
 * Plays the cinematic's clips in order on one timeline player. The end of a clip calls
 * ClipFinished, which moves straight on or shows the tutorial screen, whose buttons then call
 * PlayNext or PlayAgain.
 */
#include "match/tutorial/tutorial_director.h"

#include "engine/animation.h"
#include "framework/framework.h"
#include "progression/robot/character_component.h"
#include "progression/robot/character_creator.h"

namespace fizzwick {
namespace {

constexpr int kOpeningClips = 3;
constexpr int kRivalsLook = 7;

}  // namespace

void TutorialDirector::Describe(Fields& fields) {
    fields.Required("director", director_);
    fields.Required("scenes", scenes_);
    fields.Required("endLoop", endLoop_);
    fields.Optional("rival", rival_);
    fields.Action("ClipFinished", &TutorialDirector::ClipFinished);
}

void TutorialDirector::OnStart() {
    if (rival_) rival_->SetCharacter(CharacterCreator::Instance()->GetRandomBotCharacterWithSeed(kRivalsLook));
    Events::Instance()->FireOnStartTutorial(*this);
    PlayAgain();
}

void TutorialDirector::ClipFinished() {
    // Clips 0, 1 and 2 lead straight into the next; clip 3 is the first whose end brings up the
    // screen.
    if (index_ < kOpeningClips) return PlayNext();
    if (index_ + 1 == std::ssize(scenes_)) {
        director_->Play(endLoop_, AtEnd::Loop);
        // Has to be raised before the layer is shown, because TutorialView reads its finished flag
        // in onShow.
        Events::Instance()->FireOnTutorialFinished();
    }
    ShowLayer(Layer::Tutorial, 0);
}

void TutorialDirector::PlayNext() {
    ++index_;
    PlayAgain();
}

void TutorialDirector::PlayAgain() {
    if (index_ < std::ssize(scenes_)) director_->Play(scenes_[index_], AtEnd::Hold);
}

}  // namespace fizzwick

/*
 * Binds buttons to timelines by a shared index: the name table gives each clip its player field
 * and its start action, and that action hands the index back to Start as a Clip. Start stops every
 * player before it plays the chosen one. OnStart dresses the actors before any of this matters,
 * and Update copies the slider into the time scale, so the slider is the one source of the speed.
 */
#include "debug/test_scenes/animation_cinema.h"

#include "engine/animation.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "progression/robot/character_colorizer.h"
#include "progression/robot/character_component.h"
#include "progression/robot/character_creator.h"

namespace fizzwick {
namespace {

struct ClipNames {
    std::string_view player;
    std::string_view start;
};

// The rows must keep the order of Clip, as the index is cast to it and also picks the player: row
// 3, "Jump", fills players_[3] and starts Clip::Jump. A row out of place would play another clip
// than its button says.
constexpr std::array<ClipNames, AnimationCinema::kClips> kClipNames = {{
    {"PunchEnemy", "StartPunchEnemy"},
    {"PunchNothing", "StartPunchNothing"},
    {"PunchWall", "StartPunchWall"},
    {"Jump", "StartJump"},
    {"Kick", "StartKick"},
    {"Shield", "StartShield"},
    {"Trigger", "StartTrigger"},
    {"RCBomb", "StartRCBomb"},
    {"Build", "StartBuild"},
}};

}  // namespace

void AnimationCinema::Describe(Fields& fields) {
    fields.Required("Checkerboard", Checkerboard_);
    fields.Required("Arena", Arena_);
    fields.Required("Cubes", Cubes_);
    fields.Required("FourCameras", FourCameras_);
    fields.Required("CameraDiagonalLeft", CameraDiagonalLeft_);
    fields.Required("CameraTop", CameraTop_);
    for (size_t index = 0; index < kClips; ++index) {
        fields.Required(kClipNames[index].player, players_[index]);
        // The index is captured by value, so each action keeps its own after the loop has moved
        // on.
        fields.Action(kClipNames[index].start, [this, index] { Start(static_cast<Clip>(index)); });
    }
    fields.Required("GameSpeed", GameSpeed_);
    fields.Action("ResetSpeed", &AnimationCinema::ResetSpeed);
    fields.Action("EnableCubes", &AnimationCinema::EnableCubes);
    fields.Action("EnableArena", &AnimationCinema::EnableArena);
    fields.Action("EnableCheckerboard", &AnimationCinema::EnableCheckerboard);
    fields.Action("EnableFourCameras", &AnimationCinema::EnableFourCameras);
    fields.Action("EnableCameraDiagonalLeft", &AnimationCinema::EnableCameraDiagonalLeft);
    fields.Action("EnableCameraTop", &AnimationCinema::EnableCameraTop);
    fields.Action("StopAll", &AnimationCinema::StopAll);
    fields.Action("StartGame", &AnimationCinema::StartGame);
}

// The actors are nobody's robots: each wears a bot's look, the same in every run.
void AnimationCinema::OnStart() {
    Random& random = Random::Shared();
    // The fixed seed makes the looks repeat, as long as the actors are found in the same order and
    // the same parts are on offer. It reseeds the shared generator, so whatever draws from it
    // later follows this sequence too.
    random.Seed(0);
    for (const Ref<CharacterComponent>& actor : GetNode().FindAllInChildren<CharacterComponent>(Among::All)) {
        Character look;
        for (const BodySlots slot : {BodySlots::Head, BodySlots::Body, BodySlots::Arms, BodySlots::Legs}) {
            const PartList& parts = CharacterCreator::Instance()->BodyParts(slot);
            // A slot without parts keeps what the new Character has there and draws no number,
            // which shifts the later draws.
            if (!parts.empty()) look.SwitchBodyPart(slot, parts[random.Range(0, static_cast<int>(parts.size()))]);
        }
        CharacterColorizer::SetRandomColor(true, look);
        actor->SetCharacter(std::move(look));
    }
}

void AnimationCinema::Update() {
    Time::SetScale(GameSpeed_->Value());
}

void AnimationCinema::ResetSpeed() {
    // Moves the slider only; the next Update carries the 1 into the time scale.
    GameSpeed_->SetValue(1);
}

void AnimationCinema::EnableCubes() {
    Cubes_->SetActive(!Cubes_->ActiveSelf());
}

void AnimationCinema::ShowOneOf(const Ref<Node>& shown, const Ref<Node>& hidden, const Ref<Node>& alsoHidden) {
    shown->SetActive(true);
    hidden->SetActive(false);
    // Null when just two nodes exclude each other, as the arena and the checkerboard do; the views
    // pass all three.
    if (alsoHidden) alsoHidden->SetActive(false);
}

void AnimationCinema::StopAll() {
    for (const Ref<TimelinePlayer>& player : players_) player->Stop();
}

void AnimationCinema::Start(Clip clip) {
    StopAll();
    players_[static_cast<size_t>(clip)]->Play();
}

void AnimationCinema::StartGame() {
    Scenes::Instance().Load("MenuNew");
}

}  // namespace fizzwick

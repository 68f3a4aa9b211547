/*
 * Directs a match's cameras by two means: timelines played on `director_`, and the priority,
 * target or active state of virtual cameras. SetMatchStart leads to SetRoundStart through a timer,
 * and SetWinner aims its camera before its timeline plays. Spectator methods stop the director
 * before they bring up a camera of their own. CurrentCameraTarget is kept in step with the
 * followed node and is null for a fixed viewpoint. Apart from that, LateUpdate lowers the logo as
 * far as the picture demands.
 */
#include "match/cameras/camera_director_manager.h"

#include "engine/animation.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "framework/core/events.h"
#include "framework/core/scene_timer.h"
#include "framework/layers/ui_manager.h"
#include "framework/session/match_game.h"
#include "match/hud/in_game_hud_view.h"
#include "match/session/entity_view_registry.h"
#include "match/session/local_runtime_player_manager.h"

namespace fizzwick {
namespace {

constexpr int kOff = 1;
constexpr int kOn = 100;
// The logo's letters keep this share of the screen's height free above them.
constexpr float kLogoMargin = 0.05f;

// Null when the entity has no view, so callers test the result before they aim at it.
Ref<Node> NodeOf(Simulation::EntityRef entity) {
    const Ref<EntityView> view = EntityViewRegistry::Instance()->Find(entity);
    return view ? &view->GetNode() : nullptr;
}

// Both targets are set before the snap, so that it works with the new ones.
void Aim(VirtualCamera& camera, Node& target) {
    camera.follow = camera.lookAt = &target;
    camera.Snap();
}

}  // namespace

void CameraDirectorManager::Describe(Fields& fields) {
    fields.Required("mainCamera", mainCamera_);
    fields.Required("director", director_);
    fields.Required("introTimeline", introTimeline_);
    fields.Required("matchStartTimeline", matchStartTimeline_);
    fields.Required("roundStartTimeline", roundStartTimeline_);
    fields.Required("roundStartZoomTimeline", roundStartZoomTimeline_);
    fields.Required("winnerTimeline", winnerTimeline_);
    fields.Required("zoomCam", zoomCam_);
    fields.Required("followPlayerCam", followPlayerCam_);
    fields.Required("spectatePlayerCam", spectatePlayerCam_);
    fields.Required("winnerCam", winnerCam_);
    fields.Optional("altMainCam", altMainCam_);
    fields.Optional("spectatorCams", spectatorCams_);
    fields.Required("logo", logo_);
    fields.Optional("tiltFiveLogo", tiltFiveLogo_);
    fields.Required("botTrack", botTrack_);

    // These actions play the timelines alone, without the timer, HUD and aiming that the public
    // methods add.
    fields.Action("TestIntro", [this] { Play(introTimeline_, AtEnd::Loop); });
    fields.Action("TestMatchStart", [this] { Play(matchStartTimeline_, AtEnd::Hold); });
    fields.Action("TestRoundStart", [this] { Play(roundStartTimeline_, AtEnd::Hold); });
    fields.Action("TestRoundStartZoom", [this] { Play(roundStartZoomTimeline_, AtEnd::Hold); });
    fields.Action("TestWinner", [this] { Play(winnerTimeline_, AtEnd::Hold); });
}

void CameraDirectorManager::OnEnable() {
    Listen(Events::Instance()->OnMatchGameDestroyed, [this] {
        // A timer still pending would call SetRoundStart after the match has gone, and
        // AimAtLocalRobot needs a running game.
        if (timerID_) SceneTimer::Instance()->Stop(*timerID_);
    });
    Listen(Events::Instance()->OnTiltFiveStateChanged, [this](bool enabled) { mainCamera_->SetActive(!enabled); });
    Listen(SimulationEvent<Simulation::EventVuzoraVadReset>(),
           [this](const Simulation::EventVuzoraVadReset& e) { PlaceTiltFiveLogo(e.Man); });
}

void CameraDirectorManager::LateUpdate() {
    KeepLogoInView();
}

/// The logo stands above the arena, where a wide screen or a large island leaves too little room for it: there it
/// comes down until its top is inside the picture.
void CameraDirectorManager::KeepLogoInView() {
    if (!logo_->ActiveInHierarchy() || !mainCamera_ || !mainCamera_->IsActiveAndEnabled()) return;
    const Ref<WorldText> top = logo_->FindInChildren<WorldText>();
    if (!top) return;
    // Adds back what the last frame took off, so that each frame measures from the logo's place in
    // the scene and the lowering does not pile up.
    const Vec3 place = logo_->Position() + kUp * logoLowered_;
    const Vec3 letters = top->GetNode().Position() + kUp * logoLowered_;
    // The capitals reach a little over half the type size above the middle of the line.
    const float reach = 0.6f * top->size * glm::length(Vec3(top->GetNode().WorldMatrix()[1]));
    const Camera& camera = *mainCamera_;
    const Rect screen = camera.PixelRect();
    const Vec3 seen = camera.WorldToScreen(letters + kUp * reach);
    // Goes through the screen column of the letters, 5 percent of the height in from the edge at
    // `min.y`: 54 pixels on a picture 1080 high.
    const Ray ray = camera.ScreenRay({seen.x, screen.min.y + kLogoMargin * screen.Size().y});
    const Vec2 across(ray.direction.x, ray.direction.z);
    // A ray that runs straight up or down has no horizontal part, and the division below needs
    // one.
    if (glm::dot(across, across) < 1e-6f) return;
    // Where that ray passes closest to the upright line through the letters, is as high as their top may be.
    const float along =
        glm::dot(Vec2(letters.x, letters.z) - Vec2(ray.origin.x, ray.origin.z), across) / glm::dot(across, across);
    const float highest = ray.origin.y + along * ray.direction.y;
    // Letters that reach up to 12 under a limit of 10.5 come down by 1.5. With room to spare the
    // difference is negative, and the 0 puts the logo back in its place.
    logoLowered_ = std::max(letters.y + reach - highest, 0.0f);
    logo_->SetPosition(place - kUp * logoLowered_);
}

void CameraDirectorManager::Play(const Timeline& timeline, AtEnd atEnd) {
    director_->Play(timeline, atEnd);
}

void CameraDirectorManager::SetIntro() {
    // SetSpectateCameraTarget leaves this camera active and ResetAllCams changes only priorities,
    // so it has to be switched off here.
    spectatePlayerCam_->SetActive(false);
    Play(introTimeline_, AtEnd::Loop);
}

void CameraDirectorManager::SetMatchStart() {
    Play(matchStartTimeline_, AtEnd::Hold);
    // The timer runs for the timeline's own length, so the round's start takes over as the shot
    // ends.
    timerID_ =
        SceneTimer::Instance()->Add(matchStartTimeline_.Duration(), {this, &CameraDirectorManager::SetRoundStart});
}

void CameraDirectorManager::SetRoundStart() {
    if (Events::Instance()->GetGameplayStatus() != GameplayStatus::Tutorial) {
        ShowLayer(Layer::InGameHUD, 0);
        if (const Ref<InGameHUDView> hud = GetView<InGameHUDView>(Layer::InGameHUD)) hud->TriggerRoundStart();
    }
    // Once the logo is inactive, KeepLogoInView returns at its first test.
    logo_->SetActive(false);
    // With several local players the `&&` below skips AimAtLocalRobot, so neither the zoom nor the
    // follow camera is aimed at one of them.
    const bool alone = LocalRuntimePlayerManager::Instance()->Players.size() == 1;
    // A spectator has no robot to be shown.
    Play(alone && AimAtLocalRobot() ? roundStartZoomTimeline_ : roundStartTimeline_, AtEnd::Hold);
}

// Aims both the zoom and the follow camera at the first local robot. Without a robot, or without a
// view of it, nothing changes and the false makes SetRoundStart play the plain timeline.
bool CameraDirectorManager::AimAtLocalRobot() {
    const Simulation::VuzoraVad* robot = RunningGame()->FirstLocalRobot();
    const Ref<Node> target = robot ? NodeOf(robot->EntityRef()) : nullptr;
    if (!target) return false;
    Aim(*zoomCam_, *target);
    SetFollowCameraTarget(*target);
    return true;
}

void CameraDirectorManager::SetWinner(Node& target) {
    Aim(*winnerCam_, target);
    Play(winnerTimeline_, AtEnd::Hold);
    // `target` needs a node BotRig below it, whose animator is given to the winner timeline's
    // track.
    director_->Bind(botTrack_, target.FindBelow("BotRig")->FindInChildren<Animator>(Among::All));
}

void CameraDirectorManager::SetFollowCameraTarget(Node& target) {
    Aim(*followPlayerCam_, target);
    CurrentCameraTarget = &target;
}

void CameraDirectorManager::Spectate(int step) {
    // With no cameras the remainder below would divide by zero.
    if (spectatorCams_.empty()) return;
    director_->Stop();
    // It would tie with the viewpoint that is asked for.
    if (altMainCam_) altMainCam_->priority = kOff;
    // The old camera goes off before the new one goes on: with a single camera they are the same,
    // and the other order would leave it off.
    spectatorCams_[currentSpectatorCamIndex_]->priority = kOff;
    // Adding the count keeps a step back from going negative: with 4 cameras, 0 - 1 + 4 gives 3,
    // and 3 + 1 + 4 wraps to 0.
    currentSpectatorCamIndex_ = (currentSpectatorCamIndex_ + step + SpectatorCamCount()) % SpectatorCamCount();
    spectatorCams_[currentSpectatorCamIndex_]->priority = kOn;
    CurrentCameraTarget = nullptr;
}

void CameraDirectorManager::SetMainCamera() {
    // Comes first because it lowers `altMainCam_` too, which is raised just below.
    ResetAllCams();
    if (altMainCam_) {
        director_->Stop();
        altMainCam_->priority = kOn;
    } else {
        Play(roundStartTimeline_, AtEnd::Hold);
    }
    CurrentCameraTarget = nullptr;
}

void CameraDirectorManager::SetSpectateCameraTarget(Simulation::EntityRef entity) {
    const Ref<Node> target = NodeOf(entity);
    // Tested before the reset, so that a failed request leaves the present picture alone.
    if (!target) return;
    ResetAllCams();
    director_->Stop();
    Aim(*spectatePlayerCam_, *target);
    // Off and on, so that it starts afresh.
    spectatePlayerCam_->SetActive(false);
    spectatePlayerCam_->SetActive(true);
    CurrentCameraTarget = target;
}

// Moves the logo to a local robot that has been reset and keeps the logo's height. Resets of other
// players' robots, or in other modes, leave it where it is.
void CameraDirectorManager::PlaceTiltFiveLogo(Simulation::EntityRefVuzoraVad man) {
    if (!tiltFiveLogo_ || Events::Instance()->GetGameplayStatus() != GameplayStatus::BattleRoyale) return;
    const Simulation::VuzoraVad* robot = CurrentFrame().GetVuzoraVad(man);
    if (!robot || !IsLocalPlayer(robot->Player())) return;
    tiltFiveLogo_->SetPosition(ToWorld(robot->Position()) + kUp * tiltFiveLogo_->Position().y);
}

void CameraDirectorManager::ResetAllCams() {
    if (altMainCam_) altMainCam_->priority = kOff;
    for (const Ref<VirtualCamera>& camera : spectatorCams_) camera->priority = kOff;
    currentSpectatorCamIndex_ = 0;
}

}  // namespace fizzwick

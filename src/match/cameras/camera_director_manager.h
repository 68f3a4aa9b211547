#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "framework/core/singleton.h"
#include "simulation/state/entity_ref.h"

namespace fizzwick {

class Camera;
class TimelinePlayer;
class VirtualCamera;
enum class AtEnd;

/// Runs a match's cameras: the scripted shots from the intro to the winner, and the viewpoints of a spectator. It is
/// part of the map scene, so ask for it with `Existing()`.
class CameraDirectorManager : public SceneSingleton<CameraDirectorManager> {
public:
    void Describe(Fields& fields) override;

    /// Loops while the other players' scenes load.
    void SetIntro();
    /// Goes on to SetRoundStart by itself.
    void SetMatchStart();
    /// Also shows the HUD and starts its countdown, except in the tutorial.
    void SetRoundStart();
    /// `target` is a robot's view. The shot ends on the victory screen.
    void SetWinner(Node& target);
    void SetFollowCameraTarget(Node& target);

    void SpectateNext() { Spectate(1); }
    void SpectatePrevious() { Spectate(-1); }
    void SetMainCamera();
    /// Does nothing for an entity without a view.
    void SetSpectateCameraTarget(Simulation::EntityRef entity);
    void ResetAllCams();

    Ref<Camera> MainCamera() const { return mainCamera_; }
    int SpectatorCamCount() const { return static_cast<int>(spectatorCams_.size()); }

    /// CurrentCameraTarget, for those who also run outside a match.
    static Ref<Node> FollowedNode() { return Existing() ? Existing()->CurrentCameraTarget : nullptr; }

    /// The robot or bomb that is followed, if any. The player hears what is near it.
    Ref<Node> CurrentCameraTarget;

private:
    void OnEnable() override;
    void LateUpdate() override;
    void KeepLogoInView();
    void Play(const Timeline& timeline, AtEnd atEnd);
    void Spectate(int step);
    bool AimAtLocalRobot();
    void PlaceTiltFiveLogo(Simulation::EntityRefVuzoraVad man);

    Ref<Camera> mainCamera_;
    Ref<TimelinePlayer> director_;
    Timeline introTimeline_;
    Timeline matchStartTimeline_;
    Timeline roundStartTimeline_;
    Timeline roundStartZoomTimeline_;
    Timeline winnerTimeline_;
    Ref<VirtualCamera> zoomCam_;
    Ref<VirtualCamera> followPlayerCam_;
    Ref<VirtualCamera> spectatePlayerCam_;
    Ref<VirtualCamera> winnerCam_;
    Ref<VirtualCamera> altMainCam_;
    std::vector<Ref<VirtualCamera>> spectatorCams_;
    Ref<Node> logo_;
    /// How far the logo stands below its place in the scene, to be whole on this screen.
    float logoLowered_ = 0;
    Ref<Node> tiltFiveLogo_;
    std::string botTrack_;

    std::optional<int> timerID_;
    int currentSpectatorCamIndex_ = 0;
};

}  // namespace fizzwick

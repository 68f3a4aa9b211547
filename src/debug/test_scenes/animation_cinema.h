#pragma once

#include <array>

#include "engine/scene.h"

namespace fizzwick {

class Slider;
class TimelinePlayer;

/// A scene that plays each ability's animation on a robot, on demand, at the speed of a slider, on a checkerboard or in
/// an arena, and through one of three views: four cameras at once, one from the front left, or one from above.
class AnimationCinema : public Component {
public:
    void Describe(Fields& fields) override;

    /// The nine, in the order of their buttons.
    enum class Clip { PunchEnemy, PunchNothing, PunchWall, Jump, Kick, Shield, Trigger, RCBomb, Build };
    static constexpr size_t kClips = 9;

    void ResetSpeed();
    void EnableCubes();
    void EnableArena() { ShowOneOf(Arena_, Checkerboard_); }
    void EnableCheckerboard() { ShowOneOf(Checkerboard_, Arena_); }
    void EnableFourCameras() { ShowOneOf(FourCameras_, CameraDiagonalLeft_, CameraTop_); }
    void EnableCameraDiagonalLeft() { ShowOneOf(CameraDiagonalLeft_, FourCameras_, CameraTop_); }
    void EnableCameraTop() { ShowOneOf(CameraTop_, FourCameras_, CameraDiagonalLeft_); }
    void StopAll();
    /// Stops all, then plays that one from its start.
    void Start(Clip clip);
    static void StartGame();

private:
    void OnStart() override;
    void Update() override;
    static void ShowOneOf(const Ref<Node>& shown, const Ref<Node>& hidden, const Ref<Node>& alsoHidden = nullptr);

    Ref<Node> Checkerboard_;
    Ref<Node> Arena_;
    Ref<Node> Cubes_;
    Ref<Node> FourCameras_;
    Ref<Node> CameraDiagonalLeft_;
    Ref<Node> CameraTop_;
    std::array<Ref<TimelinePlayer>, kClips> players_;
    Ref<Slider> GameSpeed_;
};

}  // namespace fizzwick

#pragma once

// Components of a line or two.

#include <optional>

#include "engine/scene.h"

namespace fizzwick {

class Camera;
class CanvasGroup;

/// Moves, turns and scales its node at constant rates, each per second.
class ScriptedAnimation : public Component {
public:
    void Describe(Fields& fields) override;

    Vec3 Position{0};
    Vec3 Rotation{0};
    Vec3 Scale{0};

private:
    void Update() override;
};

/// Keeps the world rotation that its node started with.
class LockRotation : public Component {
public:
    Quat Rotation = kNoRotation;

private:
    void OnStart() override { Rotation = GetNode().Rotation(); }
    void LateUpdate() override { GetNode().SetRotation(Rotation); }
};

/// Keeps something that floats over the world, such as a speech bubble, inside the picture: near an edge of the screen
/// it slides in, aside rather than over what it floats over, and it goes back over its owner as the edge moves away.
class KeepOnScreen : public Component {
public:
    void Describe(Fields& fields) override;
    /// Places them all for the picture about to be drawn: once the cameras have moved for the frame, since a camera
    /// that flies or shakes would otherwise leave them a frame behind, and past the edge.
    static void PlaceAll();

private:
    void OnEnable() override;
    void Place();

    /// Half its height and width, in its node's units.
    float radius_ = 0.5f;
    /// What stays free to the edge, in the units of a screen 720 high.
    float margin_ = 8;
    std::optional<Vec3> home_;
};

/// Turns its node as the camera is turned.
class TextAlignToCamera : public Component {
    void LateUpdate() override;
};

/// For nodes that only serve whoever lays a scene out.
class DeactivateInBuild : public Component {
    void OnEnable() override { SetActive(false); }
};

/// A press becomes a drag after a thirtieth of the screen's width.
class SetDragThreshold : public Component {
    void OnCreate() override;
};

/// Shows a camera's picture, as large as the screen, in the RawImage of its node.
class SetRenderTextureToScreenSize : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Camera> Touchcamera;

private:
    void OnStart() override;
};

struct CanvasGroupExtension {
    static void Show(CanvasGroup& group) { SetShown(group, true); }
    static void Hide(CanvasGroup& group) { SetShown(group, false); }
    static void Toggle(CanvasGroup& group);
    static void SetShown(CanvasGroup& group, bool shown);
};

}  // namespace fizzwick

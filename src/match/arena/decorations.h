#pragma once

// Small components that dress an arena or a menu.

#include <vector>

#include "engine/render.h"
#include "engine/scene.h"

namespace fizzwick {

class MeshRenderer;

/// Shows a run of meshes, once each time it is enabled, and also while the game is paused.
class BakeToMeshAnim : public Component {
public:
    void Describe(Fields& fields) override;

    void SetMeshFilter(Ref<MeshRenderer> meshFilter) { meshFilter_ = std::move(meshFilter); }
    bool IsPlaying() const { return playing_.IsRunning(); }

private:
    void OnEnable() override;
    Routine Play();

    std::vector<Mesh> meshes_;
    float fps_ = 60;
    Ref<MeshRenderer> meshFilter_;
    RoutineHandle playing_;
};

/// Gives its node further meshes in the material of its own.
class CombineStaticMesh : public Component {
public:
    void Describe(Fields& fields) override;

    void AddStatic(Mesh mesh);

    /// The one that was added last.
    Ref<MeshRenderer> sndMeshFilter;
};

/// Keeps its node's front towards the camera.
class Billboard : public Component {
    void Update() override;
};

/// Shows one of several balloons, turned any way, each time it is enabled.
class RandomBalloonEnabler : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    std::vector<Ref<Node>> balloons_;
    Ref<Node> randomTransformRotation_;
};

/// Lets an animation draw its animator's "RandomNumber".
class RandomAnimationEventTrigger : public Component {
public:
    void Describe(Fields& fields) override;

    /// Below `bound`, and never the same twice in a row, unless there is no other.
    void GenerateRandom(int bound);

    int GeneratedNumber = 0;
};

}  // namespace fizzwick

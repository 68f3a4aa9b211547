/*
 * Small scene decorations that work independently: a mesh sequence played as an animation, an
 * added static mesh, a node that faces the camera, a random choice of balloon and a random number
 * for an animator.
 */
#include "match/arena/decorations.h"

#include "engine/animation.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "match/cameras/camera_manager.h"

namespace fizzwick {

void BakeToMeshAnim::Describe(Fields& fields) {
    fields.Required("meshes", meshes_);
    fields.Optional("fps", fps_);
    fields.Optional("meshFilter", meshFilter_);
}

void BakeToMeshAnim::OnEnable() {
    if (!meshFilter_) meshFilter_ = Get<MeshRenderer>();
    // Enabling again restarts the sequence; an earlier routine still running would set the same
    // mesh in turn with the new one.
    playing_.Stop();
    playing_ = StartRoutine(Play());
}

Routine BakeToMeshAnim::Play() {
    const double start = Time::RealNow();
    // The index follows real time, so slow frames skip meshes: at 10 fps, 0.25 seconds in, it is
    // 2.
    for (size_t frame = 0; frame < meshes_.size(); frame = static_cast<size_t>((Time::RealNow() - start) * fps_)) {
        meshFilter_->mesh = meshes_[frame];
        co_await NextFrame();
    }
    // A skip can jump past the end, so the last mesh is set explicitly.
    if (!meshes_.empty()) meshFilter_->mesh = meshes_.back();
}

void CombineStaticMesh::Describe(Fields& fields) {
    fields.Needs<MeshRenderer>();
    fields.Action("AddStatic", &CombineStaticMesh::AddStatic);
}

void CombineStaticMesh::AddStatic(Mesh mesh) {
    sndMeshFilter = &GetNode().AddChild("Static").Add<MeshRenderer>();
    sndMeshFilter->mesh = std::move(mesh);
    sndMeshFilter->SetMaterial(Get<MeshRenderer>()->SharedMaterial());
}

void Billboard::Update() {
    GetNode().LookAt(CameraManager::Instance()->GetActiveCamera()->GetNode().Position());
}

void RandomBalloonEnabler::Describe(Fields& fields) {
    fields.Optional("balloons", balloons_);
    fields.Required("randomTransformRotation", randomTransformRotation_);
}

void RandomBalloonEnabler::OnEnable() {
    // Leaves before a pick from an empty range; the rotation then stays as it was too.
    if (balloons_.empty()) return;
    Random& random = Random::Shared();
    const Ref<Node> chosen = balloons_[random.Range(0, static_cast<int>(balloons_.size()))];
    for (const Ref<Node>& balloon : balloons_) balloon->SetActive(balloon == chosen);
    // Added to the present rotation, so the turns accumulate each time this is enabled.
    const Quat turn = FromEuler({0, random.Range(0, 360), 0});
    randomTransformRotation_->SetLocalRotation(randomTransformRotation_->LocalRotation() * turn);
}

void RandomAnimationEventTrigger::Describe(Fields& fields) {
    fields.Action("GenerateRandom", &RandomAnimationEventTrigger::GenerateRandom);
}

void RandomAnimationEventTrigger::GenerateRandom(int bound) {
    const int last = GeneratedNumber;
    do {
        GeneratedNumber = Random::Shared().Range(0, bound);
    } while (bound >= 2 && GeneratedNumber == last);
    Get<Animator>()->SetInt("RandomNumber", GeneratedNumber);
}

}  // namespace fizzwick

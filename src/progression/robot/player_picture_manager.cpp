/*
 * Takes pictures of robots and single parts with an orthographic camera. Both public picture
 * methods first dress a rig, then Shoot colours it, frames it, renders it into a new texture and
 * strips the rig again. The rigs are reused between calls, so whatever a call adds must be gone
 * before the next one, or it would show up in that picture.
 */
#include "progression/robot/player_picture_manager.h"

#include "engine/render.h"
#include "engine/scene.h"
#include "progression/robot/character_colorizer.h"
#include "progression/robot/character_component.h"
#include "progression/robot/object_combiner.h"

namespace fizzwick {
namespace {

constexpr int kPortraitSize = 128;
constexpr int kIconSize = 256;

/// Adds what the renderer shows, in the space of `viewer`.
void AddOutline(Bounds& bounds, const MeshRenderer& renderer, const Node& viewer) {
    constexpr float kRoughly = 0.01f;
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    for (const MeshData::Piece& piece : renderer.mesh->pieces) {
        const bool onBone = skinned && piece.bone != MeshData::kNoBone;
        // A piece tied to a bone moves with that bone, any other with the renderer's node, so the
        // outline follows the pose.
        const Node& carrier = onBone ? *skinned->bones.at(static_cast<size_t>(piece.bone)) : renderer.GetNode();
        const Mat4 toViewer = glm::inverse(viewer.WorldMatrix()) * carrier.WorldMatrix();
        for (const auto& vertex : piece.section->Triangles(kRoughly)->vertices) {
            bounds.Add(Vec3(toViewer * Vec4(vertex.position, 1)));
        }
    }
}

/// Slides and zooms an orthographic camera until the renderers just fill its picture.
void Frame(Camera& camera, const std::vector<Ref<MeshRenderer>>& renderers) {
    constexpr float kMargin = 1.06f;
    Node& viewer = camera.GetNode();
    Bounds bounds;
    for (const Ref<MeshRenderer>& renderer : renderers) AddOutline(bounds, *renderer, viewer);

    const Vec2 size = bounds.max - bounds.min;
    // With bounds from (-1, 0) to (3, 2), size is (4, 2): the camera moves to (1, 1) in its own
    // space, keeping its depth, and orthographicSize becomes 4 / 2 * 1.06 = 2.12. The longer side
    // decides because the picture is square.
    viewer.SetPosition(viewer.ToWorld(Vec3(Vec2(bounds.min) + size / 2.0f, 0)));
    camera.orthographicSize = std::max(size.x, size.y) / 2 * kMargin;
}

}  // namespace

void PlayerPictureManager::Describe(Fields& fields) {
    fields.Required("renderCamera", renderCamera_);
    fields.Required("rig", rig_);
    fields.Required("mannequin", mannequin_);
}

Texture PlayerPictureManager::GetStaticPlayerPicture(std::string_view character) {
    if (character.empty()) return {};
    // Shoot strips the rig at the end, so the character has to be loaded for each picture, even
    // for the same one twice.
    rig_->LoadCharacter(character);
    return Shoot(rig_->GetNode(), rig_->character, kPortraitSize);
}

Texture PlayerPictureManager::GetPartPicture(BodyPart& part) {
    Node& rig = *mannequin_;
    if (part.Get<SkinnedMeshRenderer>()) {
        ObjectCombiner::Combine(rig, part.GetNode());
        return Shoot(rig, {}, kIconSize);
    }
    const Ref<BodyPart> model = Instantiate(Ref<BodyPart>(&part), rig);
    Texture picture = Shoot(rig, {}, kIconSize);
    // RemoveAll in Shoot takes off only skinned limbs and the hat anchor, so this unskinned model
    // has to be removed here.
    model->GetNode().DestroyNow();
    return picture;
}

Texture PlayerPictureManager::Shoot(Node& rig, const Character& colors, int size) {
    const std::vector<Ref<MeshRenderer>> renderers = rig.FindAllInChildren<MeshRenderer>();
    for (const Ref<MeshRenderer>& renderer : renderers) {
        // A picture cannot wait for materials that are still loading.
        CharacterColorizer::SetBotColors(colors, *renderer);
        renderer->hidden = false;
        renderer->layer = RenderLayer::Portrait;
    }
    Frame(*renderCamera_, renderers);

    Texture picture = Texture::Target(size, size);
    renderCamera_->RenderTo(picture);
    ObjectCombiner::RemoveAll(rig);
    return picture;
}

}  // namespace fizzwick

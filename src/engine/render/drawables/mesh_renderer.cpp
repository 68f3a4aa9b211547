/*
 * Hands the pieces of a mesh to a shot, each with the world matrix of the node that carries it, a
 * material and a common tint. Draw asks the virtual Bone for the carrier: a plain renderer answers
 * with its own node, a skinned one with an entry of its bone list. That list is filled by name on
 * first use if it was left empty.
 */
#include "engine/render/drawables/mesh_renderer.h"

#include "engine/render/frame/shot_builder.h"
#include "engine/scene/scene.h"

namespace fizzwick {
namespace {

Node* FindDepthFirst(Node& node, std::string_view name, const Node& except) {
    // Only the excepted node itself is passed over; its children are still searched.
    if (node.Name() == name && &node != &except) return &node;
    for (const auto& child : node.RawChildren()) {
        if (Node* found = FindDepthFirst(*child, name, except)) return found;
    }
    return nullptr;
}

}  // namespace

Material MeshRenderer::OwnMaterial(std::size_t slot) {
    // New slots copy the last material, which served them before, so the look does not change.
    if (slot >= materials.size()) materials.resize(slot + 1, materials.empty() ? Material() : materials.back());
    owned_.resize(materials.size());
    // `owned_` remembers the copies, so a second call returns the same one, while a material
    // assigned since is copied again. An empty slot would match its empty record, hence the
    // separate test.
    if (!materials[slot] || materials[slot] != owned_[slot]) owned_[slot] = materials[slot] = materials[slot].Clone();
    return materials[slot];
}

std::vector<Material> MeshRenderer::OwnMaterials() {
    // Slot 0 is visited even when the list is empty, which creates its first material.
    for (std::size_t slot = 0; slot == 0 || slot < materials.size(); ++slot) OwnMaterial(slot);
    return materials;
}

void MeshRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("mesh", mesh);
    fields.Optional("material", materials);
    fields.Optional("color", color);
    fields.Optional("glow", glow);
    fields.Optional("emission", overrides.emissionColor);
    fields.Optional("castShadows", castShadows);
}

void MeshRenderer::Draw(ShotBuilder& shot) {
    static const Material kNone;
    const MeshTint tint{&overrides, color, glow, castShadows};
    const MeshData* shown = mesh.operator->();
    if (shown->far) {
        const Mat4& world = GetNode().WorldMatrix();
        const float scale = glm::length(Vec3(world[0]));
        // Chosen for each shot: at 40 pixels per unit and scale 0.5, a unit of the mesh covers 20
        // pixels, so a `farBelow` of 24 selects the far mesh.
        if (shot.PixelsPerUnit(world[3]) * scale < shown->farBelow) shown = shown->far.get();
    }
    for (const MeshData::Piece& piece : shown->pieces) {
        const Node* carrier = piece.bone == MeshData::kNoBone ? &GetNode() : Bone(piece.bone);
        const auto slot = static_cast<std::size_t>(piece.slot);
        const Material& material = materials.empty() ? kNone : materials[std::min(slot, materials.size() - 1)];
        if (carrier) shot.AddMesh(*piece.section, carrier->WorldMatrix(), material.OrPlain(), tint);
    }
}

void SkinnedMeshRenderer::BindBones(Node& skeleton) {
    // A name that is not found still adds an empty entry, which keeps the list in step with the
    // bone indices.
    bones.clear();
    // The renderer of a head is often called "Head" too, and is not the bone.
    for (const std::string& name : mesh->boneNames) bones.emplace_back(FindDepthFirst(skeleton, name, GetNode()));
}

void SkinnedMeshRenderer::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    fields.Optional("bones", bones);
}

const Node* SkinnedMeshRenderer::Bone(int index) {
    // The renderer needs a parent node here. A filled list is not renewed, so a change of mesh or
    // skeleton calls for BindBones again.
    if (bones.empty()) BindBones(*GetNode().Parent());
    return static_cast<std::size_t>(index) < bones.size() ? bones[static_cast<std::size_t>(index)].Get() : nullptr;
}

}  // namespace fizzwick

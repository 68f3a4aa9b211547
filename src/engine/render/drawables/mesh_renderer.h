#pragma once

#include <vector>

#include "engine/render/drawables/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh/mesh.h"

namespace fizzwick {

/// Shows a mesh at its node. All renderers of one mesh are drawn together, whatever their colours.
class MeshRenderer : public Drawable {
public:
    Mesh mesh;
    /// One for each slot of the mesh; the last serves any further slots. They are shared with other renderers.
    std::vector<Material> materials;
    PropertyBlock overrides;
    /// Multiplies the base colour. Alpha below 1 fades it.
    Color color;
    /// Multiplies the emission.
    float glow = 1;
    bool castShadows = true;

    /// No material if it has none.
    Material SharedMaterial() const { return materials.empty() ? Material() : materials.front(); }
    /// Shows `material` in every slot.
    void SetMaterial(const Material& material) { materials.assign(1, material); }
    /// The material of a slot, or of all, first replaced by a copy that only this renderer uses.
    Material OwnMaterial(std::size_t slot = 0);
    std::vector<Material> OwnMaterials();

    void Describe(Fields& fields) override;
    void Draw(ShotBuilder& shot) override;

protected:
    /// The node that carries the parts on a bone, or null to leave them out.
    virtual const Node* Bone(int) { return &GetNode(); }

private:
    std::vector<Material> owned_;
};

/// Shows a mesh whose parts each follow a bone, rigidly. A bone is a node, and its parts are modelled round its origin.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// One for each of `mesh->boneNames`; the parts of an empty one are not shown. Left empty, the list is filled by
    /// name from below the node's parent when it is first needed.
    std::vector<Ref<Node>> bones;

    /// Takes for each bone of the mesh the first node of that name in `skeleton`, depth first.
    void BindBones(Node& skeleton);

    void Describe(Fields& fields) override;

protected:
    const Node* Bone(int index) override;
};

}  // namespace fizzwick

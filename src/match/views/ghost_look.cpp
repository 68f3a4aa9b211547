/*
 * Swaps a model's materials for see-through copies and keeps the solid ones until Restore puts
 * them back.
 */
#include "match/views/ghost_look.h"

#include "engine/render.h"

namespace fizzwick {
namespace {

Material Faded(const Material& solid, float alpha) {
    // The copy keeps other users of the same material solid.
    const Material material = solid.Clone();
    if (material->fluidAlpha) {
        material->fluidAlpha = alpha;
    } else if (material->alphaMultiplier) {
        material->alphaMultiplier = alpha;
    } else {
        material->SetBlend(SurfaceBlend::Alpha);
        material->baseColor.a = alpha;
    }
    return material;
}

}  // namespace

void GhostLook::Fade(const Node& model, float alpha) {
    // A second Fade without this would save the faded materials as the solid ones.
    Restore();
    for (const Ref<MeshRenderer>& part : model.FindAllInChildren<MeshRenderer>()) {
        solid_.emplace_back(part, part->materials);
        for (Material& material : part->materials) material = Faded(material, alpha);
    }
}

void GhostLook::Restore() {
    // The list is emptied first, so another Restore changes nothing.
    for (const auto& [part, materials] : std::exchange(solid_, {})) {
        if (part) part->materials = materials;
    }
}

}  // namespace fizzwick

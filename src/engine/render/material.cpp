/*
 * Hands out materials by name, at once through Material::Parse or later through
 * MaterialReference::Load, which queues a request. Copies of a MaterialLoad share one state, so
 * releasing one releases all.
 */
#include "engine/render/material.h"

#include "base/error.h"
#include "engine/render/assets/render_assets.h"

namespace fizzwick {

// Overwrites shadow casting, queue and tag, so set your own values for these afterwards.
void MaterialData::SetBlend(SurfaceBlend blend) {
    const bool opaque = blend == SurfaceBlend::Opaque;
    blend_ = blend;
    castShadows = opaque;
    renderQueue = opaque ? -1 : kTransparentQueue;
    tags["RenderType"] = opaque ? "" : "Transparent";
}

Material Material::Parse(std::string_view name) {
    return Material(RenderAssets::Current().FindMaterial(name));
}

// An empty material clones into a fresh plain one.
Material Material::Clone() const {
    return Material(std::make_shared<MaterialData>(OrPlain()));
}

MaterialData* Material::operator->() const {
    if (!data_) throw Error("there is no material");
    return data_.get();
}

const MaterialData& Material::OrPlain() const {
    static const MaterialData kPlain;
    return data_ ? *data_ : kPlain;
}

void MaterialLoad::Release() {
    // Only the first release gets past this. The result is dropped before the unload check, so
    // this load no longer holds the material.
    if (!state_ || std::exchange(state_->released, true)) return;
    state_->result = {};
    RenderAssets::Current().UnloadMaterialIfUnused(state_->name);
}

MaterialReference MaterialReference::Parse(std::string_view name) {
    RenderAssets::Current().CheckMaterial(name);
    MaterialReference reference;
    reference.name_ = name;
    return reference;
}

MaterialLoad MaterialReference::Load(Callback<Material> onLoaded) const {
    if (name_.empty()) throw Error("the material reference is empty");
    MaterialLoad load;
    load.state_ = std::make_shared<MaterialLoad::State>(MaterialLoad::State{name_, std::move(onLoaded)});
    RenderAssets::Current().Enqueue(load);
    return load;
}

}  // namespace fizzwick

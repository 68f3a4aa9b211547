#include "engine/render/material.h"

#include "base/error.h"
#include "engine/render/assets/render_assets.h"

namespace fizzwick {
namespace {

constexpr float kZero = 0;
constexpr float kOne = 1;
constexpr float kDestinationColor = 2;
constexpr float kSourceAlpha = 5;
constexpr float kOneMinusSourceAlpha = 10;

// Materials and property blocks name their members alike, so these serve both.
template <class Holder>
auto* FindColor(Holder& holder, std::string_view property) {
    return property == "_BaseColor"       ? &holder.baseColor
           : property == "_EmissionColor" ? &holder.emissionColor
                                          : nullptr;
}

template <class Holder>
auto* FindCommonFloat(Holder& holder, std::string_view property) {
    return property == "_Metallic" ? &holder.metallic : property == "_BurnAmount" ? &holder.burnAmount : nullptr;
}

template <class Self>
auto* FindTexture(Self& material, std::string_view property) {
    return property == "_BaseMap" ? &material.baseMap : property == "_EmissionMap" ? &material.emissionMap : nullptr;
}

template <class Value>
Value& Found(Value* value, std::string_view holder, std::string_view property) {
    if (!value) throw Error("material '{}' has no such property as '{}'", holder, property);
    return *value;
}

}  // namespace

template <class Self>
auto* MaterialData::FindFloat(Self& self, std::string_view property) {
    if (property == "_FluidAlpha" && self.fluidAlpha) return &*self.fluidAlpha;
    if (property == "_AlphaMultiplier" && self.alphaMultiplier) return &*self.alphaMultiplier;
    if (property == "_Surface") return &self.surface_;
    if (property == "_Blend") return &self.blend_;
    if (property == "_SrcBlend") return &self.srcBlend_;
    if (property == "_DstBlend") return &self.dstBlend_;
    if (property == "_ZWrite") return &self.zWrite_;
    return FindCommonFloat(self, property);
}

SurfaceBlend MaterialData::Blend() const {
    if (srcBlend_ == kDestinationColor) return SurfaceBlend::Multiply;
    if (dstBlend_ == kZero) return SurfaceBlend::Opaque;
    if (dstBlend_ == kOne) return SurfaceBlend::Additive;
    return premultiplied_ ? SurfaceBlend::Glass : SurfaceBlend::Alpha;
}

void MaterialData::SetBlend(SurfaceBlend blend) {
    struct Factors {
        float blend, source, destination;
    };
    constexpr std::array<Factors, 5> kFactors{{
        {0, kOne, kZero},
        {0, kSourceAlpha, kOneMinusSourceAlpha},
        {1, kOne, kOneMinusSourceAlpha},
        {2, kOne, kOne},
        {3, kDestinationColor, kZero},
    }};
    const Factors& factors = kFactors[static_cast<std::size_t>(blend)];
    const bool opaque = blend == SurfaceBlend::Opaque;
    surface_ = opaque ? 0 : 1;
    blend_ = factors.blend;
    srcBlend_ = factors.source;
    dstBlend_ = factors.destination;
    zWrite_ = opaque ? 1 : 0;
    premultiplied_ = blend == SurfaceBlend::Glass;
    castShadows = opaque;
    renderQueue = opaque ? -1 : kTransparentQueue;
    tags["RenderType"] = opaque ? "" : "Transparent";
}

bool MaterialData::HasProperty(std::string_view property) const {
    return FindFloat(*this, property) || FindColor(*this, property) || FindTexture(*this, property);
}

float MaterialData::GetFloat(std::string_view property) const {
    return Found(FindFloat(*this, property), name, property);
}

void MaterialData::SetFloat(std::string_view property, float value) {
    Found(FindFloat(*this, property), name, property) = value;
}

Color MaterialData::GetColor(std::string_view property) const {
    return Found(FindColor(*this, property), name, property);
}

void MaterialData::SetColor(std::string_view property, Color value) {
    Found(FindColor(*this, property), name, property) = value;
}

void MaterialData::SetTexture(std::string_view property, Texture value) {
    Found(FindTexture(*this, property), name, property) = std::move(value);
}

void MaterialData::SetKeyword(std::string_view keyword, bool on) {
    Found(keyword == "_ALPHAPREMULTIPLY_ON" ? &premultiplied_ : nullptr, name, keyword) = on;
}

Material Material::Parse(std::string_view name) {
    return Material(RenderAssets::Current().FindMaterial(name));
}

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

void PropertyBlock::SetColor(std::string_view property, Color value) {
    Found(FindColor(*this, property), "property block", property) = value;
}

void PropertyBlock::SetFloat(std::string_view property, float value) {
    Found(FindCommonFloat(*this, property), "property block", property) = value;
}

void MaterialLoad::Release() {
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

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/lifetime.h"
#include "engine/math.h"
#include "engine/render/texture.h"

namespace fizzwick {

/// How a surface joins what is behind it. `Glass` is `Alpha` with highlights that do not fade.
enum class SurfaceBlend { Opaque, Alpha, Glass, Additive, Multiply };

/// What a material is made of. Change the members directly; a change shows wherever the material is used.
class MaterialData {
public:
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    std::string name;
    Color baseColor;
    Color emissionColor{0, 0, 0, 1};
    float metallic = 0;
    float gloss = 0.6f;
    float burnAmount = 0;
    /// Further factors of opacity, the fluid's and the ice's, which only some materials have.
    std::optional<float> fluidAlpha;
    std::optional<float> alphaMultiplier;
    /// Takes the place of the base colour on every other cell of the world's grid.
    std::optional<Color> checkerColor;
    /// The unlit colour and opacity that it turns to towards its silhouette.
    std::optional<Color> edgeColor;
    float edgeWidth = 0.5f;

    Texture baseMap;
    Texture emissionMap;
    /// Both maps are read at coordinate x scale + offset, counted from the bottom left.
    Vec2 mapOffset{0};
    Vec2 mapScale{1};

    bool unlit = false;
    bool doubleSided = false;
    /// The shadow-caster pass.
    bool castShadows = true;
    /// Lower queues are drawn first. -1 is the usual one for its blend.
    int renderQueue = -1;
    std::map<std::string, std::string, std::less<>> tags;

    SurfaceBlend Blend() const { return blend_; }
    /// Sets the blend, and the depth writes, the tag "RenderType", the queue and shadows to match.
    void SetBlend(SurfaceBlend blend);
    bool WritesDepth() const { return blend_ == SurfaceBlend::Opaque; }

private:
    SurfaceBlend blend_ = SurfaceBlend::Opaque;
};

/// A handle to a material. Its copies share one `MaterialData`, so a change shows wherever it is used.
class Material {
public:
    Material() = default;
    explicit Material(std::shared_ptr<MaterialData> data) : data_(std::move(data)) {}

    /// "FILE/NAME" for a material in assets/materials/FILE.xml, or "NAME" for one in common.xml.
    static Material Parse(std::string_view name);

    /// A material of its own with the same values; plain white plastic from no material.
    Material Clone() const;

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Material&) const = default;
    /// Throws for no material.
    MaterialData* operator->() const;
    /// For drawing: no material reads as plain white plastic.
    const MaterialData& OrPlain() const;

private:
    std::shared_ptr<MaterialData> data_;
};

/// Values that one renderer shows in place of its materials' own, which stay untouched.
struct PropertyBlock {
    std::optional<Color> baseColor;
    std::optional<Color> emissionColor;
    std::optional<float> metallic;
    std::optional<float> burnAmount;
};

/// A material on its way, or arrived. Copies stand for the same load.
class MaterialLoad {
public:
    bool IsDone() const { return static_cast<bool>(Result()); }
    /// No material until it has arrived, and after `Release`.
    Material Result() const { return state_ ? state_->result : Material(); }
    /// Cancels the load, or lets go of the material, which is unloaded if nobody else uses it.
    void Release();

private:
    friend class MaterialReference;
    friend class RenderAssets;

    struct State {
        std::string name;
        Callback<Material> onLoaded;
        Material result;
        bool released = false;
    };

    std::shared_ptr<State> state_;
};

/// The checked name of a material that is not loaded until it is wanted.
class MaterialReference {
public:
    static MaterialReference Parse(std::string_view name);

    explicit operator bool() const { return !name_.empty(); }
    const std::string& Name() const { return name_; }

    /// The material arrives at the start of the next frame, in the order of asking.
    MaterialLoad Load(Callback<Material> onLoaded = {}) const;

private:
    std::string name_;
};

}  // namespace fizzwick

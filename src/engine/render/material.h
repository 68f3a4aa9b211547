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

/// What a material is made of. Change the members directly, or through the property names given beside them; a name
/// that the material lacks throws.
class MaterialData {
public:
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    std::string name;
    Color baseColor;                  ///< "_BaseColor"
    Color emissionColor{0, 0, 0, 1};  ///< "_EmissionColor"
    float metallic = 0;               ///< "_Metallic"
    float gloss = 0.6f;
    float burnAmount = 0;  ///< "_BurnAmount"
    /// Further factors of opacity, "_FluidAlpha" and "_AlphaMultiplier", which only some materials have.
    std::optional<float> fluidAlpha;
    std::optional<float> alphaMultiplier;
    /// Takes the place of the base colour on every other cell of the world's grid.
    std::optional<Color> checkerColor;
    /// The unlit colour and opacity that it turns to towards its silhouette.
    std::optional<Color> edgeColor;
    float edgeWidth = 0.5f;

    Texture baseMap;      ///< "_BaseMap"
    Texture emissionMap;  ///< "_EmissionMap"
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

    /// Follows from "_SrcBlend", "_DstBlend" and the keyword "_ALPHAPREMULTIPLY_ON". The factors are 0 zero, 1 one,
    /// 2 destination colour, 5 source alpha and 10 one minus source alpha.
    SurfaceBlend Blend() const;
    /// Sets those three, and "_Surface", "_Blend", "_ZWrite", the tag "RenderType", the queue and shadows to match.
    void SetBlend(SurfaceBlend blend);
    bool WritesDepth() const { return zWrite_ != 0; }

    bool HasProperty(std::string_view property) const;
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    void SetTexture(std::string_view property, Texture value);
    void SetKeyword(std::string_view keyword, bool on);

private:
    template <class Self>
    static auto* FindFloat(Self& self, std::string_view property);

    float surface_ = 0;
    float blend_ = 0;
    float srcBlend_ = 1;
    float dstBlend_ = 0;
    float zWrite_ = 1;
    bool premultiplied_ = false;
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

    /// The same by property name. Any other name throws.
    void SetColor(std::string_view property, Color value);
    void SetFloat(std::string_view property, float value);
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

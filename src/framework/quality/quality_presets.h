#pragma once

// What a scene can do without, or do otherwise, at some quality levels.

#include <vector>

#include "engine/render.h"
#include "framework/quality/graphics_quality_preset.h"

namespace fizzwick::inline Brackwen::inline Framework {

class SceneObjectQualityPreset : public GraphicsQualityPreset {
public:
    void Describe(Fields& fields) override;

private:
    void Process() override;

    bool destroy_ = false;
};

class ParticleSystemQualityPreset : public GraphicsQualityPreset {
public:
    void Describe(Fields& fields) override;

private:
    void Process() override;

    bool disableLights_ = false;
    /// 0 leaves the system's own limit.
    int maxParticles_ = 0;
};

/// Both switch the post-processing of their node's camera, and the first volume at or below it.
class PostProcessDisablePreset : public GraphicsQualityPreset {
public:
    void Describe(Fields& fields) override;

private:
    void Process() override;

    bool disablePostprocessing_ = true;
};

class PostProcessEnablePreset : public GraphicsQualityPreset {
public:
    void Describe(Fields& fields) override;

private:
    void Process() override;

    bool enablePostprocessing_ = true;
};

class PostProcessQualityPreset : public GraphicsQualityPreset {
public:
    void Describe(Fields& fields) override;

private:
    void Process() override;

    PostProfile volumeProfile_;
};

class RendererQualityPreset : public GraphicsQualityPreset {
public:
    void Describe(Fields& fields) override;

    std::vector<Material> Materials;

private:
    void Process() override;
};

class RendererQualityPresetAsAddressable : public GraphicsQualityPresetAsAddressable {
public:
    void Describe(Fields& fields) override;

    std::vector<MaterialReference> Materials;

private:
    Routine Process() override;
};

/// Acts on all loaded scenes.
class SceneQualityPreset : public GraphicsQualityPreset {
public:
    void Describe(Fields& fields) override;

private:
    void Process() override;

    bool disableReflections_ = false;
    bool disableLights_ = false;
    bool disableFog_ = false;
};

}  // namespace fizzwick::inline Brackwen::inline Framework

#include "framework/quality/quality_presets.h"

#include "engine/render.h"
#include "engine/scene.h"

namespace fizzwick::inline Brackwen::inline Framework {
namespace {

void SwitchPostProcessing(Node& node, bool on, std::string_view preset) {
    if (const Ref<Camera> camera = node.Get<Camera>()) {
        camera->postProcessing = on;
    } else {
        LogError("[{}] CameraRenderData not found.", preset);
    }
    if (const Ref<PostProcessVolume> volume = node.FindInChildren<PostProcessVolume>()) volume->SetEnabled(on);
}

template <class T>
void DisableAll() {
    for (const Ref<T>& component : FindComponents<T>()) component->SetEnabled(false);
}

}  // namespace

void SceneObjectQualityPreset::Describe(Fields& fields) {
    GraphicsQualityPreset::Describe(fields);
    fields.Optional("destroy", destroy_);
}

void SceneObjectQualityPreset::Process() {
    if (destroy_) GetNode().Destroy();
}

void ParticleSystemQualityPreset::Describe(Fields& fields) {
    GraphicsQualityPreset::Describe(fields);
    fields.Optional("disableLights", disableLights_);
    fields.Optional("maxParticles", maxParticles_);
}

void ParticleSystemQualityPreset::Process() {
    if (disableLights_) Get<ParticleSystem>()->lightRange = 0;
    if (maxParticles_ > 0) Get<ParticleSystem>()->maxParticles = maxParticles_;
}

void PostProcessDisablePreset::Describe(Fields& fields) {
    GraphicsQualityPreset::Describe(fields);
    fields.Optional("disablePostprocessing", disablePostprocessing_);
}

void PostProcessDisablePreset::Process() {
    if (disablePostprocessing_) SwitchPostProcessing(GetNode(), false, "PostProcessDisablePreset");
}

void PostProcessEnablePreset::Describe(Fields& fields) {
    GraphicsQualityPreset::Describe(fields);
    fields.Optional("enablePostprocessing", enablePostprocessing_);
}

void PostProcessEnablePreset::Process() {
    if (enablePostprocessing_) SwitchPostProcessing(GetNode(), true, "PostProcessEnablePreset");
}

void PostProcessQualityPreset::Describe(Fields& fields) {
    GraphicsQualityPreset::Describe(fields);
    fields.Required("volumeProfile", volumeProfile_);
}

void PostProcessQualityPreset::Process() {
    Get<PostProcessVolume>()->profile = volumeProfile_;
}

void RendererQualityPreset::Describe(Fields& fields) {
    GraphicsQualityPreset::Describe(fields);
    fields.Required("materials", Materials);
}

void RendererQualityPreset::Process() {
    Get<MeshRenderer>()->materials = Materials;
}

void RendererQualityPresetAsAddressable::Describe(Fields& fields) {
    GraphicsQualityPresetAsAddressable::Describe(fields);
    fields.Required("materials", Materials);
}

Routine RendererQualityPresetAsAddressable::Process() {
    std::vector<MaterialLoad> loads;
    loads.reserve(Materials.size());
    for (const MaterialReference& reference : Materials) loads.push_back(reference.Load());
    co_await Until([&loads] { return std::ranges::all_of(loads, &MaterialLoad::IsDone); });
    std::vector<Material>& slots = Get<MeshRenderer>()->materials;
    slots.clear();
    for (const MaterialLoad& load : loads) slots.push_back(load.Result());
}

void SceneQualityPreset::Describe(Fields& fields) {
    GraphicsQualityPreset::Describe(fields);
    fields.Optional("disableReflections", disableReflections_);
    fields.Optional("disableLights", disableLights_);
    fields.Optional("disableFog", disableFog_);
}

void SceneQualityPreset::Process() {
    if (disableReflections_) DisableAll<ReflectionProbe>();
    if (disableLights_) DisableAll<Light>();
    if (!disableFog_) return;
    for (const Ref<Atmosphere>& atmosphere : FindComponents<Atmosphere>()) atmosphere->fog = false;
}

}  // namespace fizzwick::inline Brackwen::inline Framework

#include "framework/quality/render_helpers.h"

#include <fmt/chrono.h>

#include "engine/host.h"
#include "engine/scene.h"

namespace fizzwick::inline Brackwen::inline Framework {

void DynamicResolutionSetter::Describe(Fields& fields) {
    fields.Optional("targetFPS", targetFPS_);
    fields.Optional("minScale", minScale_);
    fields.Optional("updateTime", updateTime_);
}

void DynamicResolutionSetter::Update() {
    updateTimer_ += Time::RealDelta();
    ++frames_;
    if (updateTimer_ < updateTime_) return;
    DeltaFps = (static_cast<float>(std::exchange(frames_, 0)) / updateTime_ + DeltaFps) / 2;
    updateTimer_ = 0;
    const auto target = static_cast<float>(Host::Current().TargetFrameRate());
    AppState<RenderQuality>().Pipeline().renderScale = target > 0 ? glm::clamp(DeltaFps / target, minScale_, 1.0f) : 1;
}

void DynamicResolutionSetter::OnDestroy() {
    AppState<RenderQuality>().Pipeline().renderScale = 1;
}

void ShaderWarmer::Describe(Fields& fields) {
    fields.Optional("collections", collections_);
}

void ShaderWarmer::OnCreate() {
    const Clock& clock = Host::Current().GetClock();
    for (const ShaderCollection& collection : collections_) {
        if (collection.IsWarm()) {
            LogInfo("Shaders were already warm!");
            continue;
        }
        const Duration start = clock.Elapsed();
        collection.WarmUp();
        LogInfo("Shader warming took: {:%T}", clock.Elapsed() - start);
    }
    Initialized = true;
}

}  // namespace fizzwick::inline Brackwen::inline Framework

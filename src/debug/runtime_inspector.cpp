/*
 * Turns a pipeline's settings into one block of text for a label. Inspect picks the pipeline and
 * writes at once; LateUpdate then formats the block anew, so changed settings show without another
 * call.
 */
#include "debug/runtime_inspector.h"

#include <fmt/format.h>

#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"

namespace fizzwick {
namespace {

std::string ValuesOf(const RenderPipeline& pipeline) {
    return fmt::format(
        "renderScale {:.2f}\nmeshTolerance {:.2f}\nsamples {}\nshadowMapSize {}\nshadowTaps {}\npointLights {}\n"
        "bloomLevels {}\nparticleShare {:.2f}",
        pipeline.renderScale, pipeline.meshTolerance, pipeline.samples, pipeline.shadowMapSize, pipeline.shadowTaps,
        pipeline.pointLights, pipeline.bloomLevels, pipeline.particleShare);
}

}  // namespace

void RuntimeInspector::Describe(Fields& fields) {
    fields.Required("title", title_);
    fields.Required("values", values_);
}

void RuntimeInspector::Inspect(RenderPipeline& pipeline, const std::string& title) {
    // Only the address is kept, and LateUpdate reads through it, so the pipeline must outlive its
    // inspection.
    inspected_ = &pipeline;
    title_->SetText(title);
    values_->SetText(ValuesOf(pipeline));
}

void RuntimeInspector::LateUpdate() {
    if (inspected_) values_->SetText(ValuesOf(*inspected_));
}

}  // namespace fizzwick

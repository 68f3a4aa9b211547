/*
 * Lets two buttons step the render scale and shows what comes of it. Update first changes the
 * scales and, only if they differ, passes them to the scalable buffers and the pipeline; then it
 * captures the frame's timings and rewrites the label, so the text shows the new scale in the same
 * frame. OnDisable ends the GPU measuring that the capture turns on.
 */
#include "debug/test_scenes/dynamic_resolution_test.h"

#include <cmath>

#include "engine/host.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"

namespace fizzwick {
namespace {

/// Timings are captured from this frame on: the first ones measure the start.
constexpr uint32_t kFirstTimedFrame = 3;
constexpr size_t kReadTimings = 2;

// The first line shows the scales asked for, the second the size by the buffers' own factors,
// rounded up to whole pixels: a screen 1921 wide at a factor of 0.5 gives 960.5, shown as 961.
std::string ScaleLines(float width, float height) {
    const ScalableBuffers& buffers = AppState<ScalableBuffers>();
    const Resolution screen = Host::Current().ScreenSize();
    return fmt::format("Scale: {:.3f}x{:.3f}\nResolution: {}x{}", width, height,
                       std::ceil(static_cast<float>(screen.width) * buffers.widthScaleFactor),
                       std::ceil(static_cast<float>(screen.height) * buffers.heightScaleFactor));
}

}  // namespace

void DynamicResolutionTest::Describe(Fields& fields) {
    fields.Required("screenText", screenText_);
    fields.Optional("maxResolutionWidthScale", maxResolutionWidthScale);
    fields.Optional("maxResolutionHeightScale", maxResolutionHeightScale);
    fields.Optional("minResolutionWidthScale", minResolutionWidthScale);
    fields.Optional("minResolutionHeightScale", minResolutionHeightScale);
    fields.Optional("scaleWidthIncrement", scaleWidthIncrement);
    fields.Optional("scaleHeightIncrement", scaleHeightIncrement);
}

void DynamicResolutionTest::OnStart() {
    screenText_->SetText(ScaleLines(m_widthScale, m_heightScale));
}

void DynamicResolutionTest::Update() {
    if (ChangeScales()) {
        AppState<ScalableBuffers>().Resize(m_widthScale, m_heightScale);
        // The pipeline takes a single scale, so the width's stands for both axes here; the buffers
        // get the two apart.
        AppState<RenderQuality>().Pipeline().renderScale = m_widthScale;
    }
    // Counted before the test, so updates 1 and 2 capture nothing and the third is the first to do
    // so. Until then the label shows both times as zero.
    if (++m_frameCount >= kFirstTimedFrame) CaptureFrameTimings();
    ShowTimings();
}

void DynamicResolutionTest::OnDisable() {
    AppState<FrameStats>().measureGpu = false;
}

bool DynamicResolutionTest::ChangeScales() {
    const RawInput& input = RawInput::Current();
    const float width = m_widthScale;
    const float height = m_heightScale;
    if (input.WasPressed(FireButton::Fire1)) {
        // With the defaults a press takes 1 to 0.9, and the limit stops it at 0.5. Both buttons in
        // one frame step down and then up, so at 0.5 the first does nothing and the second gives
        // 0.6.
        m_widthScale = std::max(minResolutionWidthScale, m_widthScale - scaleWidthIncrement);
        m_heightScale = std::max(minResolutionHeightScale, m_heightScale - scaleHeightIncrement);
    }
    if (input.WasPressed(FireButton::Fire2)) {
        m_widthScale = std::min(maxResolutionWidthScale, m_widthScale + scaleWidthIncrement);
        m_heightScale = std::min(maxResolutionHeightScale, m_heightScale + scaleHeightIncrement);
    }
    // Compares values rather than presses: a press at a limit changes nothing and so causes no
    // resize.
    return width != m_widthScale || height != m_heightScale;
}

// The renderer waits for the GPU only while it is asked to, as the waiting slows the game.
void DynamicResolutionTest::CaptureFrameTimings() {
    FrameStats& stats = AppState<FrameStats>();
    stats.measureGpu = true;
    // Over a range of two, a shift by one moves entry 0 to entry 1, which frees entry 0 for the
    // new timing.
    std::shift_right(frameTimings.begin(), frameTimings.begin() + kReadTimings, 1);
    frameTimings[0] = {.gpuFrameTime = stats.gpuMilliseconds, .cpuFrameTime = stats.cpuMilliseconds};
    m_gpuFrameTime = frameTimings[0].gpuFrameTime;
    m_cpuFrameTime = frameTimings[0].cpuFrameTime;
}

void DynamicResolutionTest::ShowTimings() const {
    const ScalableBuffers& buffers = AppState<ScalableBuffers>();
    screenText_->SetText(fmt::format("{}\nScaleFactor: {:.3f}x{:.3f}\nGPU: {:.3f} CPU: {:.3f}",
                                     ScaleLines(m_widthScale, m_heightScale), buffers.widthScaleFactor,
                                     buffers.heightScaleFactor, m_gpuFrameTime, m_cpuFrameTime));
}

}  // namespace fizzwick

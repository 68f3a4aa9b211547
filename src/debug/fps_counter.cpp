#include "debug/fps_counter.h"

#include "engine/host.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/core/updater.h"

namespace fizzwick::inline Brackwen::inline Framework {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

}  // namespace

void FpsCounter::Describe(Fields& fields) {
    fields.Optional("updateInterval", updateInterval);
    fields.Optional("fpsText", fpsText);
}

void FpsCounter::OnStart() {
    textObj_ = Get<Label>();
    if (!textObj_) {
        LogWarning("FpsCounter Object or Component not found!");
        return SetActivated(false);
    }
    if (activated_) updating_ = Listen(Updater::Instance()->OnUpdate, &FpsCounter::UpdateTimer);
}

void FpsCounter::SetActivated(bool activated) {
    if (activated == activated_) return;
    updating_.End();
    if (activated) updating_ = Listen(Updater::Instance()->OnUpdate, &FpsCounter::UpdateTimer);
    activated_ = activated;
}

void FpsCounter::UpdateTimer() {
    if (RawInput::Current().WasPressed(Key::G)) SetActivated(!activated_);
    // A paused frame takes no time, and says nothing about the rate.
    if (!activated_ || Time::Delta() <= 0) return;
    timeleft_ -= Time::Delta();
    accum_ += Time::Scale() / Time::Delta();
    ++frames_;
    if (timeleft_ > 0) return;
    Show(accum_ / static_cast<float>(frames_));
    accum_ = 0;
    frames_ = 0;
    timeleft_ = updateInterval;
}

void FpsCounter::Show(float framesPerSecond) {
    textObj_->SetText(fmt::format("{:.1f} {}", framesPerSecond, fpsText));
    // Without a target rate the game runs as fast as it can, and no figure is good enough.
    const int target = Host::Current().TargetFrameRate();
    const float share = target > 0 ? framesPerSecond / static_cast<float>(target) : 0;
    textObj_->color = Lerp(kRed, kGreen, std::clamp(share, 0.f, 1.f));
}

}  // namespace fizzwick::inline Brackwen::inline Framework

/*
 * Leads numbers from one value to another over time and hands them to callbacks. An empty apply
 * marks a tween as over, whether it finished, failed, was stopped or was replaced, and Advance
 * then erases it. Tween handles hold weak pointers, so their calls have no effect once it is gone.
 */
#include "engine/animation/tween.h"

#include "engine/scene/scene.h"

namespace fizzwick {
namespace {

using detail::RunningTween;

enum class Moved { Position, Scale };

Tween TweenNode(Node& node, Moved moved, Vec3 to, float seconds) {
    const Vec3 from = moved == Moved::Position ? node.LocalPosition() : node.LocalScale();
    const auto set = moved == Moved::Position ? &Node::SetLocalPosition : &Node::SetLocalScale;
    const auto apply = [&node, set, from, to](float share) { (node.*set)(from * (1 - share) + to * share); };
    return Tween(AppState<detail::Tweens>().Start({{&node, apply}, 0, 1, seconds, {&node, static_cast<int>(moved)}}));
}

void AdvanceOne(RunningTween& tween) {
    tween.elapsed += Time::Delta();
    // A duration of 0 is done at the first step, before anything is divided by it.
    const bool done = tween.elapsed >= tween.seconds;
    tween.apply(done ? tween.to
                     : std::lerp(tween.from, tween.to, ApplyEase(tween.ease, tween.elapsed / tween.seconds)));
    // Emptied before complete runs, so the callback finds the tween over; one stopped during its
    // last apply does not complete.
    if (done && std::exchange(tween.apply, {})) tween.complete();
}

}  // namespace

std::weak_ptr<RunningTween> detail::Tweens::Start(RunningTween tween) {
    for (const auto& other : running_) {
        // The replaced tween is only emptied, as erasing it here would shift the indexes of an
        // Advance in progress.
        if (tween.subject.first && other->subject == tween.subject) other->apply = {};
    }
    return running_.emplace_back(std::make_shared<RunningTween>(std::move(tween)));
}

void detail::Tweens::Advance() {
    // By index, as a tween may start others; they begin in the next frame.
    for (size_t i = 0, count = running_.size(); i < count; ++i) {
        // The tween lives behind a pointer, so this reference holds even when running_ grows.
        RunningTween& tween = *running_[i];
        try {
            if (tween.apply) AdvanceOne(tween);
        } catch (const std::exception& error) {
            LogError("A tween failed: {}", error.what());
            tween.apply = {};
        }
    }
    std::erase_if(running_, [](const auto& tween) { return !tween->apply; });
}

Tween Tween::WithEase(Ease ease) const {
    if (const auto run = run_.lock()) run->ease = ease;
    return *this;
}

Tween Tween::OnComplete(Callback<> complete) const {
    if (const auto run = run_.lock()) run->complete = std::move(complete);
    return *this;
}

bool Tween::IsRunning() const {
    const auto run = run_.lock();
    return run && run->apply;
}

void Tween::Stop() const {
    if (const auto run = run_.lock()) run->apply = {};
}

Tween TweenLocalPosition(Node& node, Vec3 to, float seconds) {
    return TweenNode(node, Moved::Position, to, seconds);
}

Tween TweenLocalScale(Node& node, Vec3 to, float seconds) {
    return TweenNode(node, Moved::Scale, to, seconds);
}

}  // namespace fizzwick

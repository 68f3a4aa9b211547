#pragma once

// Moves that code starts. A tween ends silently with what it moves.
//
//     TweenLocalPosition(icon->GetNode(), target, 0.6f).WithEase(Ease::InBack).OnComplete({this, &Purse::Arrived});

#include <functional>
#include <memory>
#include <vector>

#include "base/lifetime.h"
#include "engine/animation/easing.h"
#include "engine/math.h"

namespace fizzwick {

class Node;

namespace detail {

struct RunningTween {
    /// Empty once the tween has ended.
    Callback<float> apply;
    float from = 0;
    float to = 1;
    float seconds = 0;
    /// What it moves, where only one tween at a time makes sense.
    std::pair<const void*, int> subject{};
    Callback<> complete;
    Ease ease = Ease::OutQuad;
    float elapsed = 0;
};

/// The App's running tweens.
class Tweens {
public:
    std::weak_ptr<RunningTween> Start(RunningTween tween);
    void Advance();

private:
    std::vector<std::shared_ptr<RunningTween>> running_;
};

}  // namespace detail

/// A started tween. Dropping the handle stops nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::RunningTween> run) : run_(std::move(run)) {}

    /// OutQuad unless set.
    Tween WithEase(Ease ease) const;
    /// Not called for a tween that is stopped or replaced, or whose subject is destroyed.
    Tween OnComplete(Callback<> complete) const;

    bool IsRunning() const;
    /// Leaves its subject where it is.
    void Stop() const;

private:
    std::weak_ptr<detail::RunningTween> run_;
};

/// From where the node is now. Each replaces a running tween of the same kind on that node.
Tween TweenLocalPosition(Node& node, Vec3 to, float seconds);
Tween TweenLocalScale(Node& node, Vec3 to, float seconds);

}  // namespace fizzwick

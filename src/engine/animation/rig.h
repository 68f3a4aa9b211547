#pragma once

#include <deque>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/curve.h"
#include "engine/animation/keyed_property.h"

namespace fizzwick {

/// Plays one clip at a time on a node and what is below it: the part that animators, clip players and timelines have
/// in common. What a clip keys has a rest value, the one it had before, and goes back to it under a clip that does not
/// key it. A clip's events and switches may do anything, even start another clip on this rig.
class Rig {
public:
    /// Throws AssetError for a node, field or value of the clip that does not fit this tree. Changes nothing.
    static void Check(Node& root, const AnimationClip& clip);

    /// From the clip's start, blending from the present pose for `fade` seconds. Nothing moves before Advance.
    void Start(Node& root, const AnimationClip& clip, bool loop, float fade = 0);

    /// Moves on, poses, and then calls the events passed. `speed` scales the clip but not the fade.
    void Advance(float seconds, float speed = 1);

    /// Ends the clip where it is, or with everything put back to rest.
    void Freeze();
    void Release();

    /// Since the start, over all loops.
    double Elapsed() const { return elapsed_; }
    /// Whether it has played this share of the clip, events included.
    bool HasPassed(float share) const { return !fresh_ && elapsed_ >= static_cast<double>(share * clip_.Length()); }
    bool HasEnded() const { return !loop_ && HasPassed(1); }
    /// Started, and not yet posed.
    bool IsFresh() const { return fresh_; }

private:
    struct Slot {
        KeyedProperty property;
        Vec4 rest{0};
        Vec4 shown{0};
        Vec4 fadeFrom{0};
        Vec4 wanted{0};
        /// Keyed by the present clip; and either that, or still on its way back to rest.
        bool keyed = false;
        bool driven = false;
    };

    struct Channel {
        Slot* slot;
        Spline spline;
        KeyedProperty::Mode mode;
        std::optional<int> axis;
    };

    struct Binding {
        AnimationClip clip;
        std::vector<Channel> channels;
    };

    const Binding& Bind(Node& root, const AnimationClip& clip);
    Channel BindChannel(Node& root, const ClipChannel& channel);
    void BeginDriving();
    void Evaluate(float time);
    void Show(float weight);
    void CallEvents(double from, bool fromStart);

    Ref<Node> root_;
    // Deques, because channels point into the one and `binding_` into the other.
    std::deque<Slot> slots_;
    std::deque<Binding> bindings_;
    const Binding* binding_ = nullptr;
    AnimationClip clip_;
    double elapsed_ = 0;
    float fade_ = 0;
    float faded_ = 0;
    bool loop_ = false;
    bool fresh_ = false;
    bool settled_ = true;
    /// Counts starts and stops, so that a step in progress notices one.
    unsigned turn_ = 0;
};

}  // namespace fizzwick

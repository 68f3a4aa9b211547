#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/animation/timeline.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace fizzwick {

class Animator;

/// What a timeline does when it gets to its end.
enum class AtEnd { Stop, Hold, Loop };

/// Plays one timeline at a time, on game time, over the nodes below its own. When a timeline stops or another takes its
/// place, all that it has moved or switched goes back to how it was, and its tracks' animators to their first state.
class TimelinePlayer : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    /// Both rewind to time 0. Asked while it is disabled, it plays once it is enabled.
    void Play();
    void Play(Timeline next, AtEnd nextAtEnd = AtEnd::Stop);
    void Stop();

    /// Gives the tracks of this name to an animator, in the running timeline and in later ones. A track that has
    /// neither this nor a node of its own is left out.
    void Bind(const std::string& track, Ref<Animator> animator);

    /// False once it has stopped or is holding its last pose.
    bool IsPlaying() const { return state_ == State::Playing; }
    /// Seconds into the timeline.
    float Position() const;

    Timeline timeline;
    AtEnd atEnd = AtEnd::Stop;
    bool playOnEnable = false;
    /// When it gets to the end, unless it loops.
    Event<> onEnded;

private:
    friend class AnimationLoop;

    enum class State { Stopped, Playing, Holding };

    struct RunningTrack {
        Ref<Animator> animator;
        std::shared_ptr<Rig> rig;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Advance();
    void AdvanceTrack(size_t index, float seconds);
    Ref<Animator> AnimatorFor(const Timeline::Track& track) const;
    RunningTrack StartTrack(const Timeline::Track& track, const Ref<Animator>& animator) const;
    static void ReleaseTrack(const RunningTrack& track);
    void ReleaseTracks();

    Rig rig_;
    Timeline running_;
    std::vector<RunningTrack> tracks_;
    std::map<std::string, Ref<Animator>> bindings_;
    State state_ = State::Stopped;
    /// Counts starts and stops, so that a step in progress notices one.
    unsigned turn_ = 0;
};

}  // namespace fizzwick

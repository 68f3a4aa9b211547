/*
 * Runs a timeline as one rig for the nodes below the player and one more for each track, on its
 * animator's node. Advance moves the tracks first and the player's own rig last, whose end decides
 * what happens next. Events on the way may play or stop the timeline, so each step compares turn_
 * before it goes on.
 */
#include "engine/animation/timeline_player.h"

#include "engine/animation/animator.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace fizzwick {

void TimelinePlayer::Describe(Fields& fields) {
    fields.Optional("timeline", timeline);
    fields.Optional("atEnd", atEnd);
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("onEnded", onEnded);
    fields.Action("PlayTimeline", [this] { Play(); });
    fields.Action("StopTimeline", &TimelinePlayer::Stop);
}

void TimelinePlayer::OnFieldsChanged() {
    if (IsActiveAndEnabled()) return;
    Rig::Check(GetNode(), timeline.Clip());
    for (const Timeline::Track& track : timeline.Tracks()) {
        if (const Ref<Animator> animator = AnimatorFor(track)) Rig::Check(animator->GetNode(), track.clip);
    }
}

void TimelinePlayer::Play(Timeline next, AtEnd nextAtEnd) {
    timeline = std::move(next);
    atEnd = nextAtEnd;
    Play();
}

// The rig is not released: a camera that both timelines switch on stays on, without a gap.
void TimelinePlayer::Play() {
    if (!timeline) return Stop();
    ReleaseTracks();
    // Playing goes on from this copy, so a change to the timeline field has no effect before the
    // next Play.
    running_ = timeline;
    for (const Timeline::Track& track : running_.Tracks()) tracks_.push_back(StartTrack(track, AnimatorFor(track)));
    state_ = State::Playing;
    rig_.Start(GetNode(), running_.Clip(), atEnd == AtEnd::Loop);
}

void TimelinePlayer::Stop() {
    state_ = State::Stopped;
    ReleaseTracks();
    rig_.Release();
}

void TimelinePlayer::Bind(const std::string& track, Ref<Animator> animator) {
    bindings_[track] = std::move(animator);
}

float TimelinePlayer::Position() const {
    if (state_ == State::Stopped || running_.Duration() <= 0) return 0;
    // A held timeline answers its full length, as fmod could wrap it back to the start; a looping
    // one of 4 seconds is at 1 after 9.
    return rig_.HasEnded() ? running_.Duration() : static_cast<float>(std::fmod(rig_.Elapsed(), running_.Duration()));
}

void TimelinePlayer::OnEnable() {
    AppState<Roster<TimelinePlayer>>().Add(*this);
    if (playOnEnable && !IsPlaying()) Play();
}

void TimelinePlayer::Advance() {
    if (!IsPlaying()) return;
    const unsigned turn = turn_;
    for (size_t i = 0; turn == turn_ && i < tracks_.size(); ++i) AdvanceTrack(i, Time::Delta());
    if (turn == turn_) rig_.Advance(Time::Delta());
    if (turn != turn_ || !rig_.HasEnded()) return;

    state_ = State::Holding;
    if (atEnd == AtEnd::Stop) Stop();
    // Raised last, so that a listener may play another timeline without its being stopped here.
    onEnded.Raise();
}

void TimelinePlayer::AdvanceTrack(size_t index, float seconds) {
    const Timeline::Track& track = running_.Tracks()[index];
    // A copy, as the track's own events may stop the timeline.
    RunningTrack running = tracks_[index];
    const auto bound = bindings_.find(track.name);
    if (bound != bindings_.end() && bound->second != running.animator) {
        running = StartTrack(track, bound->second);
        ReleaseTrack(std::exchange(tracks_[index], running));
        // The new rig catches up in one step, events included: bound at 3 seconds with a step of
        // 0.02, it advances 3.02. This relies on rig_ moving after the tracks.
        seconds += static_cast<float>(rig_.Elapsed());
    }
    running.rig->Advance(seconds);
}

TimelinePlayer::RunningTrack TimelinePlayer::StartTrack(const Timeline::Track& track,
                                                        const Ref<Animator>& animator) const {
    RunningTrack running{animator, std::make_shared<Rig>()};
    // Without an animator the rig stays idle, but the entry is still needed, as tracks_ and the
    // tracks of running_ share an index.
    if (animator) running.rig->Start(animator->GetNode(), track.clip, atEnd == AtEnd::Loop);
    return running;
}

Ref<Animator> TimelinePlayer::AnimatorFor(const Timeline::Track& track) const {
    // A binding wins over the track's node, even an empty one, which leaves the track without an
    // animator.
    if (const auto bound = bindings_.find(track.name); bound != bindings_.end()) return bound->second;
    if (track.node.empty()) return {};
    const Ref<Animator> animator = FindKeyedNode(GetNode(), track.node).FindInChildren<Animator>(Among::All);
    if (!animator) throw Error("the track \"{}\" finds no animator in \"{}\"", track.name, track.node);
    return animator;
}

void TimelinePlayer::ReleaseTrack(const RunningTrack& track) {
    track.rig->Release();
    if (track.animator) track.animator->Restart();
}

void TimelinePlayer::ReleaseTracks() {
    ++turn_;
    // The list is emptied first, so that a stop set off by a release finds no tracks to release
    // again.
    for (const RunningTrack& track : std::exchange(tracks_, {})) ReleaseTrack(track);
}

}  // namespace fizzwick

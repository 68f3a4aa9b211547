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
    if (!IsActiveAndEnabled()) Rig::Check(GetNode(), timeline.Clip());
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
    running_ = timeline;
    tracks_.resize(running_.Tracks().size());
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
    onEnded.Raise();
}

void TimelinePlayer::AdvanceTrack(size_t index, float seconds) {
    const Timeline::Track& track = running_.Tracks()[index];
    RunningTrack running = tracks_[index];
    // A track's own node is looked for only until it is found.
    if (running.animator && !bindings_.contains(track.name)) return running.rig->Advance(seconds);

    if (const Ref<Animator> animator = AnimatorFor(track); animator != running.animator) {
        running = {animator, std::make_shared<Rig>()};
        if (animator) running.rig->Start(animator->GetNode(), track.clip, atEnd == AtEnd::Loop);
        ReleaseTrack(std::exchange(tracks_[index], running));
        seconds += static_cast<float>(rig_.Elapsed());
    }
    if (running.animator) running.rig->Advance(seconds);
}

Ref<Animator> TimelinePlayer::AnimatorFor(const Timeline::Track& track) const {
    if (const auto bound = bindings_.find(track.name); bound != bindings_.end()) return bound->second;
    const Ref<Node> node = track.node.empty() ? nullptr : &FindKeyedNode(GetNode(), track.node);
    const Ref<Animator> animator = node ? node->FindInChildren<Animator>(Among::All) : nullptr;
    if (node && !animator) throw Error("the track \"{}\" finds no animator in \"{}\"", track.name, track.node);
    return animator;
}

void TimelinePlayer::ReleaseTrack(RunningTrack track) {
    if (track.rig) track.rig->Release();
    if (track.animator) track.animator->Restart();
}

void TimelinePlayer::ReleaseTracks() {
    ++turn_;
    for (const RunningTrack& track : std::exchange(tracks_, {})) ReleaseTrack(track);
}

}  // namespace fizzwick

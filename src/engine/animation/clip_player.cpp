/*
 * Plays one clip through a Rig and raises onEnded when it ends. Advance does nothing unless
 * playing_ is set, which Play does and both Stop and the end of the clip undo.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/clip_data.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace fizzwick {

void ClipPlayer::Describe(Fields& fields) {
    fields.Required("clip", clip);
    fields.Optional("speed", speed);
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("realTime", realTime);
    fields.Optional("onEnded", onEnded);
    fields.Action("Replay", &ClipPlayer::Play);
}

void ClipPlayer::OnFieldsChanged() {
    if (!IsActiveAndEnabled()) Rig::Check(GetNode(), clip);
}

void ClipPlayer::Play() {
    playing_ = true;
    rig_.Start(GetNode(), clip, clip.Data().loop);
}

void ClipPlayer::Stop() {
    playing_ = false;
    rig_.Freeze();
}

void ClipPlayer::OnEnable() {
    AppState<Roster<ClipPlayer>>().Add(*this);
    if (playOnEnable) Play();
}

void ClipPlayer::Advance() {
    if (!playing_) return;
    rig_.Advance(realTime ? Time::RealDelta() : Time::Delta(), speed);
    // The flag is cleared before the event goes out, so a handler that calls Play sets it again
    // and the clip goes on from its start.
    if (rig_.HasEnded() && std::exchange(playing_, false)) onEnded.Raise();
}

}  // namespace fizzwick

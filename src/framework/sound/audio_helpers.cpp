/*
 * Links scene fields and named actions to code that picks clips and plays them. Describe ties the
 * names to members, and an animation clip then triggers an action by its name. The random players
 * set clip and pitch on an audio source first and play afterwards. One component makes no sound
 * and moves the listener instead.
 */
#include "framework/sound/audio_helpers.h"

#include "engine/scene.h"
#include "framework/camera/view_point.h"
#include "framework/sound/sound_manager.h"

namespace fizzwick {
namespace {

struct FieldAndAction {
    std::string_view field;
    std::string_view action;
};

// Entry i names the field and the action of clips_[i], so the table and kGestureCount have to
// change together.
constexpr FieldAndAction kGestures[AnimationHandler::kGestureCount] = {
    {"WinJumpAudio", "WinJumpEvent"},
    {"ShadowBoxingAudio", "ShadowBoxingEvent"},
    {"DropDownAudio", "DropDownEvent"},
    {"SitDownAudio", "SitDownEvent"},
    {"GetUpAudio", "GetUpEvent"},
    {"TurnAroundAudio", "TurnAroundEvent"},
    {"YawnAudio", "YawnEvent"},
    {"LookLeftSubtlyAudio", "LookLeftSubtlyEvent"},
    {"LookBehindAudio", "LookBehindEvent"},
    {"LookLeftToRightAudio", "LookLeftToRightEvent"},
    {"BreathInAudio", "BreathInEvent"},
    {"YmcaAudio", "YmcaEvent"},
};

// In step with the four lists in FootstepAudioHandler, whose loop uses one index for both.
constexpr FieldAndAction kSteps[] = {
    {"footstepLClips", "FootstepLEvent"},
    {"footstepRClips", "FootstepREvent"},
    {"servoLClips", "ServoLEvent"},
    {"servoRClips", "ServoREvent"},
};

// Needs at least one clip, since an empty list has no valid index. Callers check that first.
Sound DrawClip(const std::vector<Sound>& clips) {
    return clips[Random::Shared().Range(0, static_cast<int>(clips.size()))];
}

}  // namespace

void AudioAnimationEvent::Describe(Fields& fields) {
    fields.Action("PlayAudio", &AudioAnimationEvent::PlayAudio);
}

void AudioAnimationEvent::PlayAudio(const std::string& clip) {
    // Plays as a sound effect by default, so it is silent while sound effects are switched off.
    SoundManager::Instance()->Play(clip);
}

void AnimationHandler::Describe(Fields& fields) {
    fields.Required("AudioSource", audioSource_);
    for (size_t i = 0; i < clips_.size(); ++i) {
        fields.Optional(kGestures[i].field, clips_[i]);
        // The index is copied, as the loop variable is gone when the action runs. The clip itself
        // is looked up only then.
        fields.Action(kGestures[i].action, [this, i] { audioSource_->PlayOneShot(clips_[i]); });
    }
}

void FootstepAudioHandler::Describe(Fields& fields) {
    fields.Required("AudioSource", audioSource_);
    for (size_t i = 0; i < clips_.size(); ++i) {
        fields.Optional(kSteps[i].field, clips_[i]);
        fields.Action(kSteps[i].action, [this, i] { PlayOneOf(clips_[i]); });
    }
}

void FootstepAudioHandler::PlayOneOf(const std::vector<Sound>& clips) const {
    if (clips.empty()) return;
    audioSource_->clip = DrawClip(clips);
    audioSource_->pitch = Random::Shared().Range(0.9f, 1.1f);
    audioSource_->PlayOneShot(audioSource_->clip);
}

void AudioRandomizer::Describe(Fields& fields) {
    fields.Needs<AudioSource>();
    fields.Optional("audioClips", audioClips_);
    fields.Optional("pitchRange", pitchRange_);
    fields.Action("PlayAudioClip", &AudioRandomizer::PlayAudioClip);
}

void AudioRandomizer::OnEnable() {
    if (AudioSource* source = Choose()) source->PlayOneShot(source->clip);
}

void AudioRandomizer::PlayAudioClip() {
    if (const AudioSource* source = Choose()) AudioSourceExtensions::PlayClipAtPoint(source->clip, Vec3(0), *source);
}

// Null when there are no clips. Otherwise the node's own source is left with the chosen clip and
// pitch, even if the sound is then played elsewhere: PlayClipAtPoint copies the pitch from it.
AudioSource* AudioRandomizer::Choose() const {
    if (audioClips_.empty()) return nullptr;
    AudioSource& source = *Get<AudioSource>();
    source.clip = DrawClip(audioClips_);
    source.pitch = Random::Shared().Range(pitchRange_.x, pitchRange_.y);
    return &source;
}

void AnimationEventTrigger::Describe(Fields& fields) {
    fields.Optional("UEvent", events_);
    fields.Action("OwnEventTrigger", &AnimationEventTrigger::OwnEventTrigger);
}

void AnimationEventTrigger::OwnEventTrigger(int i) {
    // The number comes from an animation clip, so one outside the list is ignored.
    if (i >= 0 && i < std::ssize(events_)) events_[i].Raise();
}

void AudioListenerPositioner::Describe(Fields& fields) {
    fields.Needs<AudioListener>();
    fields.Optional("yPosition", yPosition_);
}

// Takes over x and z of the followed node but keeps its own height. With nobody to follow it goes
// to the middle, at x and z 0.
void AudioListenerPositioner::Update() {
    const Ref<Node> followed = ViewPoint::Followed();
    const Vec3 target = followed ? followed->Position() : Vec3(0);
    GetNode().SetPosition({target.x, yPosition_, target.z});
}

void AudioSourceExtensions::PlayClipAtPoint(Sound clip, Vec3 position, const AudioSource& source) {
    Node& node = MakeNode("One shot audio");
    node.SetPosition(position);
    AudioSource& player = node.Add<AudioSource>();
    player.clip = clip;
    player.spatialBlend = source.spatialBlend;
    player.volume = source.volume;
    player.pitch = source.pitch;
    player.Play();
    // The delay shrinks with the time scale: a clip of 2 seconds gives 1 at a scale of 0.5. The
    // lower limit keeps it above zero when time stands still, where the same clip gives 0.02.
    node.Destroy(clip.Length() * std::max(Time::Scale(), 0.01f));
}

}  // namespace fizzwick

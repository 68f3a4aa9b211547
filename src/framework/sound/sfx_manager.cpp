/*
 * Plays the sounds of a match at their places in the arena. The public methods turn an event into
 * an id and a list of groups, and Play picks a random clip from the group with that id, drops it
 * if it is too far away, and otherwise sets up a source from the pool. The SFX component on such a
 * source hands it back when it falls silent.
 */
#include "framework/sound/sfx_manager.h"

#include "engine/scene.h"
#include "framework/camera/view_point.h"
#include "framework/pools/object_pool.h"

namespace fizzwick::inline Brackwen::inline Framework {
namespace {

constexpr const char* kDrySource = "SFX";
constexpr const char* kEchoingSource = "SFX_Verb";

// Power 2 is weak, 3 to 5 are average, and 6 is strong.
std::string_view ByPower(int power, std::string_view weak, std::string_view average, std::string_view strong) {
    return power < 3 ? weak : power > 5 ? strong : average;
}

}  // namespace

void SoundConfig::Describe(Fields& fields) {
    fields.Required("Name", Name);
    fields.Optional("Sounds", Sounds);
}

void SFXManager::Describe(Fields& fields) {
    fields.Optional("bombSounds", bombSounds_);
    fields.Optional("explosionSounds", explosionSounds_);
    fields.Optional("abilitySounds", abilitySounds_);
    fields.Optional("powerupSounds", powerupSounds_);
    fields.Optional("itemSounds", itemSounds_);
    fields.Optional("miscSounds", miscSounds_);
    fields.Optional("audioVolumes", audioVolumes_);
    fields.Optional("cullDistanceToAudioListener", cullDistanceToAudioListener_);
}

void SFXManager::PlayBombSound(int power, Vec3 position) {
    Play(bombSounds_, ByPower(power, "tiny", "average", "huge"), kEchoingSource, position);
}

void SFXManager::PlayExplosionSound(int power, Vec3 position) {
    Play(explosionSounds_, ByPower(power, "small", "medium", "big"), kEchoingSource, position);
}

void SFXManager::PlayAbilitySound(std::string_view guid, bool activate, Vec3 position) {
    // The scene has to name its groups in this way: the guid "dash" gives "dash_activate" or
    // "dash_deactivate".
    Play(abilitySounds_, fmt::format("{}_{}", guid, activate ? "activate" : "deactivate"), kDrySource, position);
}

void SFXManager::PlayPowerupSound(std::string_view guid, Vec3 position) {
    Play(powerupSounds_, guid, kDrySource, position);
}

void SFXManager::PlayMiscSound(std::string_view id, Vec3 position) {
    Play(miscSounds_, id, kDrySource, position);
}

void SFXManager::Play(const std::vector<SoundConfig>& groups, std::string_view id, const std::string& source,
                      Vec3 position) {
    const auto group = std::ranges::find(groups, id, &SoundConfig::Name);
    if (group == groups.end()) return LogWarning("{} not FOUND!!!", id);
    // A group without clips is silent on purpose and gives no warning, unlike an id that has no
    // group.
    if (group->Sounds.empty()) return;
    const Sound clip = group->Sounds[random_.Range(0, static_cast<int>(group->Sounds.size()))];
    // Checked before a source is taken, so that sounds nobody hears use up nothing from the pool.
    if (!clip || IsOutOfEarshot(position)) return;

    const Ref<AudioSource> audio = ObjectPool::Instance()->GetInactiveObject(source)->Get<AudioSource>();
    // Looked up by the id of the group, not by the name of the clip, so one volume holds for all
    // clips of a group.
    const auto volume = std::ranges::find(audioVolumes_, id, &AudioVolume::Name);
    audio->GetNode().SetPosition(position);
    audio->clip = clip;
    audio->volume = volume == audioVolumes_.end() ? 1 : volume->Volume;
    // Comes last, so that the source wakes up with its place, clip and volume already set.
    audio->SetActive(true);
}

bool SFXManager::IsOutOfEarshot(Vec3 position) const {
    const Ref<Node> target = ViewPoint::Followed();
    // With nobody to follow, nothing is too far away. A sound at exactly the limit is still
    // played.
    return target && glm::distance(target->Position(), position) > cullDistanceToAudioListener_;
}

void SFX::Describe(Fields& fields) {
    fields.Needs<AudioSource>();
}

void SFX::Update() {
    // Being inactive is what makes the source available to GetInactiveObject again.
    if (!Get<AudioSource>()->IsPlaying()) ObjectPool::Instance()->Deactivate(GetNode());
}

}  // namespace fizzwick::inline Brackwen::inline Framework

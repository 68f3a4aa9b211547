#pragma once

#include <string>
#include <vector>

#include "engine/scene.h"
#include "framework/sound/sound_manager.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// Clips that stand in for one another, and the id by which a view asks for one of them.
struct SoundConfig {
    void Describe(Fields& fields);

    std::string Name;
    std::vector<Sound> Sounds;
};

/// Plays a match's sounds where they happen, on pooled sources. What is far from the followed robot is not played.
class SFXManager : public SceneSingleton<SFXManager> {
public:
    void Describe(Fields& fields) override;

    /// `power` is the bomb's range.
    void PlayBombSound(int power, Vec3 position);
    void PlayExplosionSound(int power, Vec3 position);

    void PlayAbilitySound(std::string_view guid, bool activate, Vec3 position);
    void PlayPowerupSound(std::string_view guid, Vec3 position);
    void PlayMiscSound(std::string_view id, Vec3 position);

private:
    void Play(const std::vector<SoundConfig>& groups, std::string_view id, const std::string& source, Vec3 position);
    bool IsOutOfEarshot(Vec3 position) const;

    std::vector<SoundConfig> bombSounds_;
    std::vector<SoundConfig> explosionSounds_;
    std::vector<SoundConfig> abilitySounds_;
    std::vector<SoundConfig> powerupSounds_;
    std::vector<SoundConfig> itemSounds_;
    std::vector<SoundConfig> miscSounds_;
    std::vector<AudioVolume> audioVolumes_;
    float cullDistanceToAudioListener_ = 8;
    Random random_;
};

/// Returns a pooled source to the pool when its clip has ended.
class SFX : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;
};

}  // namespace fizzwick::inline Brackwen::inline Framework

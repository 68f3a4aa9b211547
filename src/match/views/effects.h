#pragma once

// What flares up in the arena and is gone again.

#include <vector>

#include "engine/audio.h"
#include "engine/render.h"
#include "engine/scene.h"

namespace fizzwick {

class AudioSource;
class MeshRenderer;

/// An effect from the object pool, which goes back there by itself.
class PooledEffect : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    float seconds_ = 3;
};

/// The flame on one cell.
class Explosion : public PooledEffect {
public:
    /// How many are shown.
    static int Explosions();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Chars a tile or a block that sudden death or the zone has wiped. It takes a second, and then the thing is gone,
/// except in a battle royale.
class Burn : public Component {
public:
    void Describe(Fields& fields) override;

    void StartBurn();

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine Countdown();
    void PlaySound();

    Material burnMaterial_;
    std::vector<Sound> audioClips_;
    Ref<AudioSource> audioSource_;
    float pitchLowest_ = 0.5f;
    float pitchHighest_ = 0.7f;

    Ref<MeshRenderer> renderer_;
    std::vector<Material> startMaterials_;
};

/// Leaves an effect behind when its pick-up's node is destroyed: one for having been wiped, another otherwise.
class EffectSpawner : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnQuit() override { isLeaving_ = true; }

    Ref<Node> collectedEffectPrefab_;
    Ref<Node> destroyedEffectPrefab_;
    bool spawnDestroyedEffect_ = false;
    /// The match or the whole game is ending.
    bool isLeaving_ = false;
};

/// Destroys its node after a time.
class EffectController : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override { GetNode().Destroy(aliveTime_); }

    float aliveTime_ = 1;
};

/// Lifts its node by a unit a second, and then destroys it.
class FloatingDamage : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    float ttl_ = 1;
    float time_ = 0;
};

}  // namespace fizzwick

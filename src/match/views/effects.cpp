/*
 * Runs short-lived effects, mostly on timers that start when a node is enabled or a burn begins. A
 * pooled effect gives its node back after its time, and Explosion also keeps an app-wide count of
 * the flames that are enabled. Burn remembers its first materials in OnCreate and puts them back
 * in OnEnable, so a node that is switched off can be used again. EffectSpawner acts in OnDestroy,
 * on flags that its listeners set earlier.
 */
#include "match/views/effects.h"

#include "engine/audio.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "framework/config/config.h"
#include "framework/core/events.h"
#include "framework/pools/object_pool.h"

namespace fizzwick {
namespace {

struct ExplosionCount {
    int shown = 0;
};

}  // namespace

void PooledEffect::Describe(Fields& fields) {
    fields.Optional("Seconds", seconds_);
}

void PooledEffect::OnEnable() {
    // The wait begins anew at each enabling, so a node taken from the pool again gets its full
    // time.
    After(seconds_, [this] { ObjectPool::Instance()->Deactivate(GetNode()); });
}

int Explosion::Explosions() {
    return AppState<ExplosionCount>().shown;
}

void Explosion::OnEnable() {
    ++AppState<ExplosionCount>().shown;
    PooledEffect::OnEnable();
}

void Explosion::OnDisable() {
    // Pairs with the increment in OnEnable, whatever switches the node off, so the count can't
    // drift.
    --AppState<ExplosionCount>().shown;
}

void Burn::Describe(Fields& fields) {
    fields.Optional("burnMaterial", burnMaterial_);
    fields.Optional("audioClips", audioClips_);
    fields.Optional("audioSource", audioSource_);
    fields.Optional("pitchLowest", pitchLowest_);
    fields.Optional("pitchHighest", pitchHighest_);
}

void Burn::OnCreate() {
    renderer_ = GetNode().FindInChildren<MeshRenderer>(Among::All);
    if (renderer_) startMaterials_ = renderer_->materials;
}

void Burn::OnEnable() {
    if (!renderer_) return;
    renderer_->materials = startMaterials_;
    renderer_->overrides.burnAmount.reset();
}

void Burn::StartBurn() {
    // With nothing to char, the thing vanishes at once, in a battle royale too.
    if (!renderer_) return SetActive(false);
    // Every material can burn, so one that keeps its look needs no other.
    if (burnMaterial_) renderer_->SetMaterial(burnMaterial_);
    StartRoutine(Countdown());
    PlaySound();
}

Routine Burn::Countdown() {
    for (float time = 0; time < 1;) {
        time += Time::Delta();
        // With frames of 0.4 s this writes 0.4, 0.8 and 1.2, and the loop ends a frame after the
        // last.
        renderer_->overrides.burnAmount = time;
        co_await NextFrame();
    }
    if (Config::Instance()->CurrentGameMode() != GameMode::BattleRoyale) SetActive(false);
}

void Burn::PlaySound() {
    if (!audioSource_ || audioClips_.empty()) return;
    Random& random = Random::Shared();
    audioSource_->clip = audioClips_[random.Range(0, static_cast<int>(audioClips_.size()))];
    audioSource_->pitch = random.Range(pitchLowest_, pitchHighest_);
    audioSource_->Play();
}

void EffectSpawner::Describe(Fields& fields) {
    fields.Required("collectedEffectPrefab", collectedEffectPrefab_);
    fields.Required("destroyedEffectPrefab", destroyedEffectPrefab_);
}

void EffectSpawner::OnCreate() {
    Listen(Events::Instance()->OnMatchGameDestroyed, [this] { isLeaving_ = true; });
}

void EffectSpawner::OnEnable() {
    Listen(Events::Instance()->OnPowerUpDestroyed,
           [this](Node& pickUp) { spawnDestroyedEffect_ = &pickUp == &GetNode(); });
}

void EffectSpawner::OnDestroy() {
    // Without this, tearing down a match would leave an effect for each pick-up still lying there.
    if (isLeaving_) return;
    Instantiate(spawnDestroyedEffect_ ? destroyedEffectPrefab_ : collectedEffectPrefab_, {GetNode().Position()});
}

void EffectController::Describe(Fields& fields) {
    fields.Optional("aliveTime", aliveTime_);
}

void FloatingDamage::Describe(Fields& fields) {
    fields.Optional("TTL", ttl_);
}

void FloatingDamage::Update() {
    GetNode().SetPosition(GetNode().Position() + kUp * Time::Delta());
    time_ += Time::Delta();
    if (time_ >= ttl_) GetNode().Destroy();
}

}  // namespace fizzwick

#include "framework/pools/object_pool.h"

#include "engine/render.h"
#include "engine/scene.h"
#include "framework/core/account.h"

namespace fizzwick::inline Brackwen::inline Framework {

void ObjectPool::Describe(Fields& fields) {
    fields.Optional("objectsCount", objectsCount_);
    fields.Optional("templates", templates_);
    fields.Optional("Container", container_);
}

void ObjectPool::OnCreate() {
    SceneSingleton::OnCreate();
    if (!container_) container_ = &GetNode();
    if (Account* account = Account::Find(); account && account->InScenes())
        Listen(account->OnPlayerInitialized(), &ObjectPool::ForceInit);
}

// One fill at a time, which adds to the queues: a second one that began afresh would drop the instances that are out.
void ObjectPool::ForceInit() {
    if (!filling_.IsRunning()) filling_ = StartRoutine(Fill());
}

Routine ObjectPool::Fill() {
    const double start = Time::RealNow();
    LogInfo("Start filling object pool...");
    if (Ready) {
        LogWarning("Pool already filled :'(");
        co_return;
    }
    for (int round = 0; round < objectsCount_; ++round) {
        for (const Ref<Node>& original : templates_) {
            pool_[original->Name()].push_back(MakeInstance(original));
            co_await NextFrame();
        }
    }
    Ready = true;
    LogInfo("Object pool ready! Took {:.2f}s", Time::RealNow() - start);
}

Ref<Node> ObjectPool::MakeInstance(const Ref<Node>& original) {
    // Copied among the dormant, so that it does not wake, and sound or sparkle, before it is handed out.
    const Ref<Node> instance = Instantiate(original, Scenes::Instance().Dormant());
    instance->SetName(original->Name());
    instance->SetActive(false);
    instance->SetLocalPosition(Vec3(0));
    instance->SetLocalRotation(kNoRotation);
    instance->SetParent(*container_);
    return instance;
}

Ref<Node> ObjectPool::GetInactiveObject(const std::string& name) {
    for (std::deque<Ref<Node>>& queue = pool_[name]; !queue.empty();) {
        const Ref<Node> oldest = queue.front();
        queue.pop_front();
        if (oldest) return oldest;
    }
    const Ref<Node> original = GetTemplateWithName(name);
    return original ? MakeInstance(original) : nullptr;
}

void ObjectPool::Deactivate(Node& object) {
    object.SetActive(false);
    // Queued once, however often it is put back: twice, it would be handed out to two callers.
    std::deque<Ref<Node>>& queue = pool_[object.Name()];
    if (std::ranges::find(queue, &object, &Ref<Node>::Get) == queue.end()) queue.emplace_back(&object);
}

void ObjectPool::SpawnParticleEffect(const std::string& name, Vec2 position) {
    const Ref<Node> effect = GetInactiveObject(name);
    if (!effect) return;
    effect->SetPosition(Vec3(position, 0));
    // Switched on, or it would never play and go straight back.
    effect->SetActive(true);
    StartRoutine(PlayEffect(effect));
}

Routine ObjectPool::PlayEffect(Ref<Node> effect) {
    const Ref<ParticleSystem> particles = effect->FindInChildren<ParticleSystem>();
    if (particles && particles->looping) co_return;
    while (particles && particles->IsPlaying()) co_await EndOfFrame();
    if (effect) Deactivate(*effect);
}

Ref<Node> ObjectPool::GetTemplateWithName(std::string_view name) const {
    const auto found = std::ranges::find(templates_, name, [](const Ref<Node>& node) { return node->Name(); });
    return found == templates_.end() ? nullptr : *found;
}

}  // namespace fizzwick::inline Brackwen::inline Framework

#include "framework/pools/simple_pool.h"

#include "engine/scene.h"

namespace fizzwick::inline Brackwen::inline Framework {

void SimplePool::Init(const Ref<Node>& original, int qty) {
    if (original && !pools_.contains(original->InstanceId())) pools_[original->InstanceId()].inactive.reserve(qty);
}

Ref<Node> SimplePool::Spawn(const Ref<Node>& original, Node& parent) {
    Init(original);
    const Ref<Node> object = Take(pools_[original->InstanceId()], original, parent);
    object->SetParent(parent, Keep::World);
    object->SetActive(true);
    return object;
}

Ref<Node> SimplePool::Take(Pool& pool, const Ref<Node>& original, Node& parent) {
    while (!pool.inactive.empty()) {
        const Ref<Node> newest = pool.inactive.back();
        pool.inactive.pop_back();
        if (newest) return newest;
    }
    const Ref<Node> made = Instantiate(original, parent);
    made->SetName(fmt::format("{} ({})", original->Name(), pool.nextId++));
    made->Add<PoolMember>().myPool = &pool;
    return made;
}

void SimplePool::Despawn(Node& object) {
    const Ref<PoolMember> member = object.Get<PoolMember>();
    if (!member || !member->myPool) {
        LogInfo("Object '{}' wasn't spawned from a pool. Destroying it instead.", object.Name());
        return object.Destroy();
    }
    object.SetActive(false);
    std::vector<Ref<Node>>& inactive = member->myPool->inactive;
    if (std::ranges::find(inactive, &object, &Ref<Node>::Get) == inactive.end()) inactive.emplace_back(&object);
}

void SimplePool::DespawnAndCache(Node& object, Node& cache) {
    object.SetParent(cache, Keep::World);
    Despawn(object);
}

}  // namespace fizzwick::inline Brackwen::inline Framework

#pragma once

#include <map>
#include <vector>

#include "framework/core/singleton.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// Copies of templates that are made when they are first needed, and then used again: the rows of a list, say.
class SimplePool : public Singleton<SimplePool> {
public:
    static constexpr int DEFAULT_POOL_SIZE = 20;

    /// Makes room for that many, but no copies.
    void Init(const Ref<Node>& original, int qty = DEFAULT_POOL_SIZE);

    /// An active copy under `parent`.
    Ref<Node> Spawn(const Ref<Node>& original, Node& parent);

    /// What no pool made is destroyed instead.
    void Despawn(Node& object);
    void DespawnAndCache(Node& object, Node& cache);

private:
    struct Pool {
        int nextId = 1;
        std::vector<Ref<Node>> inactive;
    };

    struct PoolMember : Component {
        Pool* myPool = nullptr;
    };

    static Ref<Node> Take(Pool& pool, const Ref<Node>& original, Node& parent);

    /// By the template's instance id.
    std::map<int, Pool> pools_;
};

}  // namespace fizzwick::inline Brackwen::inline Framework

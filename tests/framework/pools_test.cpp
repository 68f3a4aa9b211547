/*
 * Checks that pooled nodes are made once, handed out to one user at a time and reused. ObjectPool
 * fills up from templates over several frames, SimplePool copies a node that it is given, and the
 * sound test uses the pool through SFXManager. The tests compare node identity and count the
 * holder's children to tell reuse from new nodes.
 */
#include "framework/bare_framework.h"
#include "framework/pools/object_pool.h"
#include "framework/pools/simple_pool.h"
#include "framework/sound/sfx_manager.h"

namespace fizzwick {
namespace {

class Pools : public BareFramework {
protected:
    // Loaded before `pool` is set, because the instance comes from this node. Three objects of two
    // templates make six in a full pool.
    Node& holder = LoadNode(R"(
        <ObjectPool name="Pool" objectsCount="3" templates="@templates/pooled/sfx, @templates/pooled/sfx_verb"/>)");
    ObjectPool& pool = *ObjectPool::Instance();
};

TEST_F(Pools, ASecondStartWhileFillingMakesNoMore) {
    pool.ForceInit();
    Step(2);
    // Half of the nodes exist by now. Starting over would make more than six in the end.
    pool.ForceInit();
    EXPECT_EQ(holder.ChildCount(), 3);
    Step(10);
    EXPECT_TRUE(pool.Ready);
    EXPECT_EQ(holder.ChildCount(), 6);
}

TEST_F(Pools, NothingIsHandedOutTwiceOrAfterItWasDestroyed) {
    EXPECT_FALSE(pool.GetInactiveObject("Unknown"));
    const Ref<Node> lost = pool.GetInactiveObject("SFX");
    const Ref<Node> kept = pool.GetInactiveObject("SFX");
    // `kept` is returned twice but may be handed out only once, so the second request below must
    // get another node. `lost` is destroyed while it lies in the pool and has to be passed over.
    for (const Ref<Node>& object : {lost, kept, kept}) pool.Deactivate(*object);
    lost->DestroyNow();
    EXPECT_EQ(pool.GetInactiveObject("SFX"), kept);
    EXPECT_NE(pool.GetInactiveObject("SFX"), kept);
}

TEST_F(Pools, AnEffectWithoutParticlesGoesStraightBack) {
    pool.SpawnParticleEffect("SFX", {1, 2});
    Step();
    const Ref<Node> effect = pool.GetInactiveObject("SFX");
    ASSERT_TRUE(effect);
    EXPECT_FALSE(effect->ActiveSelf());
    // The position shows that this is the node just used for the effect.
    EXPECT_EQ(effect->Position(), Vec3(1, 2, 0));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Pools, TheSimplePoolReusesItsOwnAndDestroysStrangers) {
    SimplePool& rows = *SimplePool::Instance();
    const Ref<Node> original = &MakeNode("Row");
    rows.Spawn(original, holder);
    const Ref<Node> second = rows.Spawn(original, holder);
    EXPECT_EQ(second->Name(), "Row (2)");
    rows.Despawn(*second);
    // A returned copy is used again before a new one is made.
    EXPECT_EQ(rows.Spawn(original, holder), second);
    // The original was not spawned by the pool, so it is destroyed instead of kept.
    rows.Despawn(*original);
    Step();
    EXPECT_FALSE(original);
}

TEST_F(Pools, AMatchSoundFitsTheBombAndItsSourceComesBack) {
    LoadNode(R"(<Node name="Sounds"><Use template="managers/sfx"/></Node>)");
    // Tests both edges of the middle range: 3 and 5 are average, 2 is below and 6 above.
    for (const auto& [power, clip] :
         {std::pair(2, "bomb_tiny"), {3, "bomb_average"}, {5, "bomb_average"}, {6, "bomb_huge"}}) {
        SFXManager::Instance()->PlayBombSound(power, {4, 0, 2});
        const Ref<AudioSource> source = holder.FindInChildren<AudioSource>();
        EXPECT_EQ(source->clip, Sound::Find(clip));
        EXPECT_TRUE(source->IsPlaying());
        // Five seconds let the clip end and the source return. One child at the end means that a
        // single source played all four sounds.
        Step(50, 0.1f);
    }
    EXPECT_EQ(holder.ChildCount(), 1);
}

}  // namespace

}  // namespace fizzwick

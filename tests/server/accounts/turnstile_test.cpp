/*
 * Checks who gets in, who waits and who is turned away when visitors crowd a Turnstile. Enter
 * blocks while its caller is queued and gives an empty optional to one who is turned away; a place
 * is freed when its Pass is destroyed. The tests hold some passes themselves to keep the turnstile
 * full, and wait for each visitor to be queued before they send the next, so that the order of
 * arrival is certain.
 */
#include "server/accounts/turnstile.h"

#include <thread>

#include <gmock/gmock.h>

namespace fizzwick::server {
namespace {

/// Visitors who wait on threads of their own, and note when they get in, or as a negative number, when not.
class Visitors {
public:
    explicit Visitors(Turnstile& turnstile) : turnstile_(turnstile) {}

    void Queue(int name, std::string address) {
        threads_.emplace_back([this, name, address = std::move(address)] {
            // Declared before the lock, so it is destroyed after it: the name is noted while the
            // place is still held, and the next visitor cannot be noted first.
            const std::optional<Turnstile::Pass> pass = turnstile_.Enter({address});
            const std::lock_guard lock(mutex_);
            order_.push_back(pass ? name : -name);
        });
    }

    std::vector<int> Order() {
        const std::lock_guard lock(mutex_);
        return order_;
    }

    std::vector<int> Finish() {
        // Joins the threads, which is why the order can then be read without the lock. It blocks
        // for as long as a visitor is still waiting.
        threads_.clear();
        return order_;
    }

private:
    Turnstile& turnstile_;
    std::mutex mutex_;
    std::vector<int> order_;
    // Stays the last member, so that the threads are joined before the list and the mutex they use
    // are destroyed.
    std::vector<std::jthread> threads_;
};

TEST(Turnstile, LetsAFewInAtOnceQueuesAFewMoreInOrderAndTurnsAwayTheRest) {
    Turnstile turnstile({.atOnce = 2, .waiting = 2});
    std::optional<Turnstile::Pass> first = turnstile.Enter({"a"});
    std::optional<Turnstile::Pass> second = turnstile.Enter({"a"});
    ASSERT_TRUE(first && second);

    Visitors visitors(turnstile);
    visitors.Queue(3, "a");
    while (turnstile.Waiting() < 1) std::this_thread::yield();
    visitors.Queue(4, "a");
    while (turnstile.Waiting() < 2) std::this_thread::yield();
    EXPECT_FALSE(turnstile.Enter({"a"}));

    first.reset();  // The third goes in and out, then the fourth.
    EXPECT_THAT(visitors.Finish(), testing::ElementsAre(3, 4));
    EXPECT_TRUE(turnstile.Enter({"a"}));
}

TEST(Turnstile, TheAddressesTakeTurnsAndANewcomerTakesThePlaceOfACrowd) {
    Turnstile turnstile({.atOnce = 1, .waiting = 3});
    std::optional<Turnstile::Pass> inside = turnstile.Enter({"crowd"});
    Visitors visitors(turnstile);
    for (int name = 1; name <= 3; ++name) {
        visitors.Queue(name, "crowd");
        while (turnstile.Waiting() < static_cast<size_t>(name)) std::this_thread::yield();
    }
    // The queue is full, so the newcomer pushes out the crowd's latest, 3. The number waiting
    // stays the same, so the loop below watches the notes instead.
    visitors.Queue(10, "elsewhere");
    while (visitors.Order().empty()) std::this_thread::yield();
    EXPECT_THAT(visitors.Order(), testing::ElementsAre(-3));

    inside.reset();
    EXPECT_THAT(visitors.Finish(), testing::ElementsAre(-3, 1, 10, 2));
}

TEST(Turnstile, AnAccountHasOnlyItsShareInsideAndWaiting) {
    Turnstile turnstile({.atOnce = 2, .waiting = 2, .perAccount = 1});
    std::optional<Turnstile::Pass> ann = turnstile.Enter({"a", "ann"});
    ASSERT_TRUE(ann);
    // One of the two places is free, but Ann has used up her share, whatever address she comes
    // from.
    EXPECT_FALSE(turnstile.Enter({"b", "ann"}));
    EXPECT_TRUE(turnstile.Enter({"b", "bob"}));
    ann.reset();
    EXPECT_TRUE(turnstile.Enter({"b", "ann"}));
}

}  // namespace
}  // namespace fizzwick::server

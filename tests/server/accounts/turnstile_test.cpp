#include "server/accounts/turnstile.h"

#include <thread>

#include <gmock/gmock.h>

namespace fizzwick::server {
namespace {

TEST(Turnstile, LetsAFewInAtOnceQueuesAFewMoreInOrderAndTurnsAwayTheRest) {
    Turnstile turnstile(2, 2);
    std::optional<Turnstile::Pass> first = turnstile.Enter();
    std::optional<Turnstile::Pass> second = turnstile.Enter();
    ASSERT_TRUE(first && second);

    std::vector<int> order;
    std::mutex orderMutex;
    const auto queue = [&](int name) {
        return std::jthread([&, name] {
            const std::optional<Turnstile::Pass> pass = turnstile.Enter();
            const std::lock_guard lock(orderMutex);
            order.push_back(pass ? name : -name);
        });
    };
    std::jthread third = queue(3);
    while (turnstile.Waiting() < 1) std::this_thread::yield();
    std::jthread fourth = queue(4);
    while (turnstile.Waiting() < 2) std::this_thread::yield();
    EXPECT_FALSE(turnstile.Enter());

    first.reset();  // The third goes in and out, then the fourth.
    third.join();
    fourth.join();
    EXPECT_THAT(order, testing::ElementsAre(3, 4));
    EXPECT_TRUE(turnstile.Enter());
}

}  // namespace
}  // namespace fizzwick::server

/*
 * Checks when a Signal or Callback may still call its handler: not after the owner or subscription
 * has ended, and without harm when a handler ends, replaces or destroys things during the call.
 */
#include "base/signal.h"

#include <gmock/gmock.h>

namespace fizzwick {
namespace {

using testing::ElementsAre;

// Records what reaches it. Take needs the raised value; Count shows that a handler may ignore it.
struct Listener : Owner {
    void Take(int value) { taken.push_back(value); }
    void Count() { ++count; }

    std::vector<int> taken;
    int count = 0;
};

TEST(Signal, CallsHandlersUntilTheirOwnerOrSubscriptionEnds) {
    Signal<int> signal;
    Listener staying;
    auto leaving = std::make_unique<Listener>();
    Subscription subscription = signal.Subscribe(&staying, &Listener::Take);
    signal.Subscribe(&staying, &Listener::Count);
    signal.Subscribe(leaving.get(), [&] { staying.taken.push_back(-1); });

    signal.Raise(1);
    leaving.reset();
    signal.Raise(2);
    subscription.End();
    signal.Raise(3);

    // The raise of 1 reaches all three handlers, 2 misses the destroyed owner's, and 3 reaches
    // Count alone.
    EXPECT_THAT(staying.taken, ElementsAre(1, -1, 2));
    EXPECT_EQ(staying.count, 3);
    EXPECT_EQ(signal.SubscriberCount(), 1);
}

TEST(Signal, ARaiseSkipsThoseEndedAndThoseAddedDuringIt) {
    Signal<> signal;
    Lifetime first;
    Lifetime second;
    std::string calls;
    signal.Subscribe(&first, [&] {
        calls += 'a';
        second.End();
        // Added during a raise, so it first runs in the next one: "a", then "a" and "c".
        signal.Subscribe(&first, [&] { calls += 'c'; });
    });
    signal.Subscribe(&second, [&] { calls += 'b'; });

    signal.Raise();
    EXPECT_EQ(calls, "a");
    signal.Raise();
    EXPECT_EQ(calls, "aac");
}

TEST(Signal, MayBeDestroyedByItsOwnHandler) {
    auto signal = std::make_unique<Signal<>>();
    Listener listener;
    // The rest of the raise must still work without the signal, so Count is called once.
    signal->Subscribe(&listener, [&] { signal.reset(); });
    signal->Subscribe(&listener, &Listener::Count);
    signal->Raise();
    EXPECT_EQ(listener.count, 1);
}

TEST(Callback, IsDroppedWithItsOwnerButNotWithACopyOfIt) {
    int calls = 0;
    auto owner = std::make_unique<Listener>();
    const Callback<int> callback(owner.get(), [&](int step) { calls += step; });

    // The copy has a lifetime of its own; its end must not drop the callback.
    std::make_unique<Listener>(*owner).reset();
    callback(1);
    owner.reset();
    callback(10);

    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(callback);
}

TEST(Callback, MayBeReplacedWhileItRuns) {
    Lifetime owner;
    Callback<> callback;
    std::string seen;
    // The text is too long to be stored inside the string object, so reading it after the
    // replacement shows whether the running handler was kept alive.
    callback = {&owner, [&, text = std::string(100, 'x')] {
                    callback = {};
                    seen = text;
                }};
    callback();
    EXPECT_EQ(seen, std::string(100, 'x'));
}

}  // namespace
}  // namespace fizzwick

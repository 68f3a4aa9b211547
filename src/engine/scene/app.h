#pragma once

#include <array>
#include <memory>
#include <typeinfo>
#include <vector>

#include "base/signal.h"

namespace fizzwick {

class ComponentRegistry;
class Host;
class World;

/// The moments of a frame at which the engine's areas do their work, in order. Components' OnStart, FixedUpdate, Update
/// and routines run after Interact, LateUpdate runs after Animate, and destruction comes last of all.
enum class Phase { Input, Network, Interact, Animate, Layout, Present };

/// Owns everything that lives as long as the game runs: the scenes, and one of each class that is asked for with Get.
/// Destroy it and the next one starts clean.
class App {
public:
    explicit App(Host& host);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// The App that was last made, stepped or made current on this thread. Only tests have more than one.
    static App& Current();
    void MakeCurrent();

    Host& GetHost() const { return host_; }
    World& GetWorld() const { return *world_; }
    ComponentRegistry& Components();

    /// This App's one T, made on first use from `App&` or from nothing. They are destroyed after the scenes, newest
    /// first.
    template <class T>
    T& Get() {
        if (T* state = Find<T>()) return *state;
        if constexpr (std::is_constructible_v<T, App&> && !std::is_aggregate_v<T>) {
            return Provide(std::make_shared<T>(*this));
        } else if constexpr (std::is_default_constructible_v<T>) {
            return Provide(std::make_shared<T>());
        } else {
            ThrowNotProvided(typeid(T));
        }
    }

    /// Null when there is none yet.
    template <class T>
    T* Find() const {
        const size_t index = IndexOf<T>();
        return index < states_.size() ? static_cast<T*>(states_[index].get()) : nullptr;
    }

    /// Hands over a T that cannot make itself, before anybody asks for it.
    template <class T>
    T& Provide(std::shared_ptr<T> state) {
        T& provided = *state;
        Keep(IndexOf<T>(), std::move(state));
        return provided;
    }

    Signal<>& On(Phase phase) { return phases_[static_cast<size_t>(phase)]; }

    /// Runs one frame, `realSeconds` after the last. It does not draw, and no exception leaves it.
    void Step(float realSeconds);

    /// Asks whoever runs the loop to end it.
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    /// True from the first OnQuit on.
    bool IsShuttingDown() const { return shuttingDown_; }

    /// Lets the App own a subscription: `app.On(Phase::Layout).Subscribe(&app, ...)`.
    LifeWatch Watch() const { return life_.Watch(); }

private:
    template <class T>
    static size_t IndexOf() {
        static const size_t index = NextIndex();
        return index;
    }

    static size_t NextIndex();
    [[noreturn]] static void ThrowNotProvided(const std::type_info& type);
    void Keep(size_t index, std::shared_ptr<void> state);
    void Run(Phase phase);

    Host& host_;
    Lifetime life_;
    std::array<Signal<>, static_cast<size_t>(Phase::Present) + 1> phases_;
    std::vector<std::shared_ptr<void>> states_;
    std::vector<size_t> creationOrder_;
    std::unique_ptr<World> world_;
    bool quitRequested_ = false;
    bool shuttingDown_ = false;
};

/// The current App's one T. This is where class-level state lives, in place of a static variable.
template <class T>
T& AppState() {
    return App::Current().Get<T>();
}

}  // namespace fizzwick

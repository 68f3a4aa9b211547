#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "base/signal.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace fizzwick {

class Fields;

/// A piece of behaviour on a node. Whatever it subscribes to, waits for or starts ends with it, and an exception in
/// any of that is logged with its path while the game goes on. See docs/scenes.md.
class Component : public Owner {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    /// Lists what a scene file can set and call. It is called often, so it does nothing else.
    virtual void Describe(Fields&) {}

    /// Described fields were written from outside: by the loader, a copy or an animation. The first two come before
    /// OnCreate, and to templates that never wake. In the loader, an Error thrown here gets its file and line.
    virtual void OnFieldsChanged() {}

    Node& GetNode() const { return *node_; }
    const std::string& Name() const { return node_->Name(); }

    /// Makes another of the same type.
    ComponentFactory Factory() const { return factory_; }

    /// Switches the whole node.
    void SetActive(bool active) const { node_->SetActive(active); }

    /// Another component of the same node; empty without one.
    template <class T>
    Ref<T> Get() const {
        return node_->Get<T>();
    }

    /// Switches this component alone. Its routines go on.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return running_; }

    /// Ends at the next OnDisable.
    LifeWatch WhileEnabled() const { return running_ ? enabledLife_.Watch() : LifeWatch(); }

    /// Removes this component from its node at the end of the frame, or at once.
    void Remove();
    void RemoveNow();

    /// Subscribes a member function or another callable, which takes all the signal's arguments or none. It lasts until
    /// OnDisable when made in OnEnable, otherwise as long as this component.
    template <class... Args, class Handler>
    Subscription Listen(Signal<Args...>& signal, Handler handler) {
        return signal.Subscribe(enabling_ ? WhileEnabled() : Watch(), Protect<Args...>(std::move(handler)));
    }

    /// Runs its first step at once. It stops when the node goes inactive, and does not begin on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// A routine that waits for game time and then calls a member function or another callable.
    template <class Handler>
    RoutineHandle After(float seconds, Handler handler) {
        return StartRoutine(CallAfter(seconds, Protect<>(std::move(handler))));
    }

    /// Calls `work`. If it throws, logs that as this component's failure and returns false.
    template <class Work>
    bool Guarded(Work&& work) const {
        try {
            work();
            return true;
        } catch (const std::exception& error) {
            ReportFailure(error);
            return false;
        }
    }

protected:
    /// Once, when the node is first active. Of all that become active together, every OnCreate precedes any OnEnable.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before the first Update.
    virtual void OnStart() {}
    virtual void OnDisable() {}

    /// Both only after OnCreate. Refs to what is being destroyed along with this component still hold.
    virtual void OnDestroy() {}
    virtual void OnQuit() {}

    /// A child of the node came, went, moved among its siblings, or was switched on or off. Only while enabled.
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class World;

    // Private, because these defaults take a component that overrides none of them off the frame's lists.
    virtual void FixedUpdate() { hasFixedUpdate_ = false; }
    virtual void Update() { hasUpdate_ = false; }
    virtual void LateUpdate() { hasLateUpdate_ = false; }

    template <class Member, class T>
    T* SelfFor(Member T::*) {
        return static_cast<T*>(this);
    }

    Component* SelfFor(const auto&) { return this; }

    template <class... Args, class Handler>
    auto Protect(Handler handler) {
        auto* self = SelfFor(handler);
        return [this, call = BindHandler<Args...>(self, std::move(handler))](Args... args) mutable {
            Guarded([&] { call(std::forward<Args>(args)...); });
        };
    }

    static Routine CallAfter(float seconds, std::function<void()> call);
    void ReportFailure(const std::exception& error) const;
    void CreateIfActive();
    void SettleEnabled();
    void RunOnDestroy();
    void EndLife();

    Node* node_ = nullptr;
    ComponentFactory factory_ = nullptr;
    Lifetime enabledLife_;
    std::vector<std::shared_ptr<RunningRoutine>> routines_;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool enabling_ = false;
    bool started_ = false;
    bool dying_ = false;
    bool hasFixedUpdate_ = true;
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
};

}  // namespace fizzwick

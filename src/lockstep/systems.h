#pragma once

// The rules of a game are systems that run in a fixed order. A system holds no state: even its switch is in the frame,
// which offers it as `BitSet256& EnabledSystems()`.

#include <memory>
#include <typeinfo>
#include <vector>

#include "lockstep/bit_set.h"

namespace fizzwick::lockstep {

template <class Frame>
class SystemBase {
public:
    virtual ~SystemBase() = default;

    virtual bool StartEnabled() const { return true; }
    virtual void OnInit(Frame&) {}
    virtual void OnEnabled(Frame&) {}
    virtual void OnDisabled(Frame&) {}
    virtual void Update(Frame&) {}

    /// Its place in the list, and its bit in the frame.
    int RuntimeIndex() const { return runtimeIndex_; }

private:
    template <class>
    friend class SystemList;

    int runtimeIndex_ = -1;
};

namespace detail {

void LogMissingSystem(const std::type_info& system);
void LogSystemFailure(const std::type_info& system, const std::exception& error);

}  // namespace detail

/// A session's systems. An exception from one of a system's four operations is logged, and the tick goes on.
template <class Frame>
class SystemList {
public:
    using System = SystemBase<Frame>;

    /// Appends one system of each type.
    template <class... Systems>
    void Add() {
        (Append(std::make_unique<Systems>()), ...);
    }

    /// The switches of a new frame.
    BitSet256 StartEnabled() const {
        BitSet256 enabled;
        for (const auto& system : systems_) {
            if (system->StartEnabled()) enabled.Set(system->RuntimeIndex());
        }
        return enabled;
    }

    /// Reaches every system, switched on or not.
    void Init(Frame& frame) const {
        for (const auto& system : systems_) Call(*system, &System::OnInit, frame);
    }

    void Update(Frame& frame) const {
        for (const auto& system : systems_) {
            if (IsOn(frame, *system)) Call(*system, &System::Update, frame);
        }
    }

    /// The first system of exactly this type. Logs an error when there is none.
    template <class T>
    T* Find() const {
        for (const auto& pointer : systems_) {
            System& system = *pointer;
            if (typeid(system) == typeid(T)) return static_cast<T*>(&system);
        }
        detail::LogMissingSystem(typeid(T));
        return nullptr;
    }

    template <class T>
    void Enable(Frame& frame) const {
        Switch(frame, Find<T>(), true);
    }

    template <class T>
    void Disable(Frame& frame) const {
        Switch(frame, Find<T>(), false);
    }

    /// A signal is an interface that systems implement. This calls each that does and is on when its turn comes.
    ///
    ///     systems.Raise(&ISignalOnPlayerDataSet::OnPlayerDataSet, frame, player);
    template <class Listener, class... Parameters, class... Args>
    void Raise(void (Listener::*handler)(Frame&, Parameters...), Frame& frame, Args&&... args) const {
        for (const auto& system : systems_) {
            if (!IsOn(frame, *system)) continue;
            if (auto* listener = dynamic_cast<Listener*>(system.get())) (listener->*handler)(frame, args...);
        }
    }

private:
    void Append(std::unique_ptr<System> system) {
        system->runtimeIndex_ = static_cast<int>(systems_.size());
        systems_.push_back(std::move(system));
    }

    static bool IsOn(Frame& frame, const System& system) { return frame.EnabledSystems().IsSet(system.RuntimeIndex()); }

    static void Switch(Frame& frame, System* system, bool on) {
        if (!system || IsOn(frame, *system) == on) return;
        BitSet256& enabled = frame.EnabledSystems();
        on ? enabled.Set(system->RuntimeIndex()) : enabled.Clear(system->RuntimeIndex());
        Call(*system, on ? &System::OnEnabled : &System::OnDisabled, frame);
    }

    static void Call(System& system, void (System::*operation)(Frame&), Frame& frame) {
        try {
            (system.*operation)(frame);
        } catch (const std::exception& error) {
            detail::LogSystemFailure(typeid(system), error);
        }
    }

    std::vector<std::unique_ptr<System>> systems_;
};

}  // namespace fizzwick::lockstep

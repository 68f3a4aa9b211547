#pragma once

// The two bases through which every manager is reached. Both keep their one instance in the App.

#include "engine/scene.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// What InitManager tells the rest of the framework when it is created.
struct FrameworkFlags {
    bool StaticDebug = false;
};

/// Whether the framework's diagnostic lines are logged.
inline bool StaticDebug() {
    return AppState<FrameworkFlags>().StaticDebug;
}

/// A plain manager, made on first use.
template <class T>
class Singleton : public Owner {
public:
    static T* Instance() { return &AppState<T>(); }

private:
    friend T;
    Singleton() = default;
};

/// The part of SceneSingleton that does not depend on the manager's type.
class SceneSingletonBase : public Component {
protected:
    static Node& MakeStandInNode(const std::type_info& type);
    static void ReportDuplicates(const std::type_info& type, size_t count);
};

/// A manager that is a component in a scene. An override of one of the three hooks calls the base's first.
template <class T>
class SceneSingleton : public SceneSingletonBase {
public:
    /// Found in the scenes, or else made with a warning. Empty once the game quits, so OnDisable and OnDestroy test it.
    static Ref<T> Instance() {
        Registration& registration = AppState<Registration>();
        if (registration.quitting) return {};
        if (!registration.instance) registration.instance = FindComponent<T>();
        if (!registration.instance && !App::Current().IsShuttingDown()) {
            registration.instance = &MakeStandInNode(typeid(T)).template Add<T>();
        }
        return registration.instance;
    }

    /// For a manager that only some scenes have: empty where there is none.
    static Ref<T> Existing() {
        const Registration& registration = AppState<Registration>();
        return registration.quitting ? nullptr : registration.instance;
    }

protected:
    void OnCreate() override {
        Registration& registration = AppState<Registration>();
        if (!registration.instance) registration.instance = static_cast<T*>(this);
        registration.quitting = false;
        if (StaticDebug()) ReportDuplicates(typeid(T), FindComponents<T>().size());
    }

    void OnDestroy() override { AppState<Registration>().instance = nullptr; }
    void OnQuit() override { AppState<Registration>().quitting = true; }

private:
    // Only T itself is its singleton; BaseCounter stands between a counter and its singleton.
    SceneSingleton() = default;
    friend T;
    template <class>
    friend class BaseCounter;

    struct Registration {
        Ref<T> instance;
        bool quitting = false;
    };
};

}  // namespace fizzwick::inline Brackwen::inline Framework

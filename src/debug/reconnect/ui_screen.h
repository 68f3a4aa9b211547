#pragma once

// The harness's screens. Each type has one screen, shown by activating its node: `UIScreen<UIRoom>::Show()`.

#include "engine/scene.h"

namespace fizzwick::inline MatchReconnect {

template <class T = void>
class UIScreen;

/// What all screens share.
template <>
class UIScreen<void> : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowScreen();
    void HideScreen();
    bool IsShown() const { return GetNode().ActiveInHierarchy(); }

protected:
    void OnCreate() override;
    /// `first` only for the first showing since the harness opened.
    virtual void OnShowScreen(bool /*first*/) {}
    virtual void OnHideScreen() {}

private:
    bool startShown_ = false;
    bool shownBefore_ = false;
};

/// The one screen of type T.
template <class T>
class UIScreen : public UIScreen<> {
public:
    static Ref<T> Instance() { return FindComponent<T>(Among::All); }

    static void Show() {
        if (const Ref<T> screen = Instance()) screen->ShowScreen();
    }

    static void Hide() {
        if (const Ref<T> screen = Instance()) screen->HideScreen();
    }

private:
    // Only T itself is its screen.
    UIScreen() = default;
    friend T;
};

}  // namespace fizzwick::inline MatchReconnect

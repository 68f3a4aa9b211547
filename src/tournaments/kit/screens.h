#pragma once

// The bases of the tournament screens and of the hub's widgets.

#include "engine/scene.h"
#include "tournaments/kit/service.h"

namespace fizzwick {

/// Marks the node of a screen inside a layer.
class GUIScreen : public Component {};

/// A panel that can step back to the screen that it was opened from.
class GUISubScreen : public Component {
public:
    void Describe(Fields& fields) override;
    void Back();

private:
    Ref<GUIScreen> returnScreen_;
};

/// Switches from the screen that it is in to another.
class GUINavigateButton : public Component {
public:
    void Describe(Fields& fields) override;
    void NavigateToScreen();

private:
    void OnStart() override;

    Ref<GUIScreen> navigateToScreen_;
};

/// A widget of the hub. When the hub has connected it gets Initialize, is switched on, and gets OnHubInitialized; once
/// all have, OnHubStatusChanged and then BindData. After that the calls come as things change.
class GUITournamentComponent : public Component {
public:
    virtual void Initialize(const TournamentPtr&) {}
    virtual void BindData(const TournamentPtr& tournament) = 0;
    virtual void OnHubInitialized(ITournamentHubController&) {}
    virtual void OnHubStatusChanged(TournamentHubStatus) {}
    virtual void OnHubMatchStatusChanged(TournamentHubMatchStatus) {}
    virtual void OnHubMatchUpdate() {}
};

/// What a part of a screen shows while it loads, and what after.
struct LoadingState {
    void Show(bool loading) const;

    Ref<Node> content;
    Ref<Node> indicator;
};

}  // namespace fizzwick

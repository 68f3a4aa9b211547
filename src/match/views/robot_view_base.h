#pragma once

#include "framework/session/match_game.h"
#include "match/session/entity_view.h"

namespace fizzwick {

/// Base of the components beside a robot's entity view.
class RobotViewBase : public Component {
public:
    Simulation::EntityRefVuzoraVad RobotRef() const { return root_->RobotRef(); }

protected:
    void OnCreate() override { root_ = Get<EntityView>(); }

    /// In the current frame. A robot lasts as long as its match.
    const Simulation::VuzoraVad& Robot() const { return *CurrentFrame().GetVuzoraVad(RobotRef()); }

    /// Listens to those events of a type whose `Man` is this robot. The handler is a member function.
    template <class Event, class Self, class... Parameter>
    void ListenToOwn(void (Self::*handler)(Parameter...)) {
        Listen(SimulationEvent<Event>(), [this, handler](const Event& e) {
            if (e.Man == RobotRef()) (static_cast<Self*>(this)->*handler)(static_cast<Parameter>(e)...);
        });
    }

private:
    Ref<EntityView> root_;
};

}  // namespace fizzwick

#pragma once

#include "backend/play_fab_manager.h"
#include "engine/scene.h"

namespace fizzwick {

/// Lets a scene file act on the gateway's OnPlayerInitialized, after the managers that listen from their OnEnable.
class PlayerInitializedTrigger : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("onPlayerInitialized", onPlayerInitialized_); }

private:
    void OnStart() override {
        Listen(PlayFabManager::Instance()->OnPlayerInitialized, [this] { onPlayerInitialized_.Raise(); });
    }

    Event<> onPlayerInitialized_;
};

}  // namespace fizzwick

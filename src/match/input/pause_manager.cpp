#include "match/input/pause_manager.h"

#include "framework/framework.h"

namespace fizzwick {

void PauseManager::OnEnable() {
    Events& events = *Events::Instance();
    // Not at the request: a dead player's opens no screen, and nothing would end that pause.
    Listen(events.OnLayerChange, [this](Layer layer, UIAction action) {
        if (layer != Layer::Pause) return;
        SetFrozen(action == UIAction::Show && Events::Instance()->GetGameplayStatus() == GameplayStatus::Local);
    });
    Listen(events.OnUnpauseGame, [this] { SetFrozen(false); });
}

void PauseManager::SetFrozen(bool frozen) {
    if (std::exchange(frozen_, frozen) != frozen) Time::SetScale(frozen ? 0 : 1);
}

}  // namespace fizzwick

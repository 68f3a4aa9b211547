/*
 * Keeps the component that was enabled last as the one source of the local players' input, and
 * hands it out only while it is active.
 */
#include "match/session/session_input.h"

#include "engine/scene.h"
#include "lockstep/input_packing.h"

namespace fizzwick {
namespace {

struct Chosen {
    Ref<SessionInput> input;
};

}  // namespace

Ref<SessionInput> SessionInput::Current() {
    const Ref<SessionInput>& input = AppState<Chosen>().input;
    // When that component is disabled, one enabled earlier does not take its place again.
    return input && input->IsActiveAndEnabled() ? input : nullptr;
}

lockstep::PlayerInput SessionInput::Repeatable(const Simulation::Input& input) {
    return {lockstep::PackInput(input), lockstep::InputFlags::Repeatable};
}

void SessionInput::OnEnable() {
    AppState<Chosen>().input = this;
}

}  // namespace fizzwick

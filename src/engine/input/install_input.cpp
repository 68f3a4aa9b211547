/*
 * Connects input to the app: in each Input phase the host's events are polled and handed to the
 * one shared RawInput.
 */
#include "engine/host/host.h"
#include "engine/input/raw_input.h"
#include "engine/scene/app.h"

namespace fizzwick {

RawInput& RawInput::Current() {
    return AppState<RawInput>();
}

InputDevices& InputDevices::Current() {
    return RawInput::Current().Devices();
}

void InstallInput(App& app) {
    RawInput& input = app.Get<RawInput>();
    app.On(Phase::Input).Subscribe(&app, [&] { input.Update(app.GetHost().PollInput()); });
}

}  // namespace fizzwick

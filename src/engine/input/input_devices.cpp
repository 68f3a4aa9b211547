/*
 * Turns pad events into lasting device objects. known_ owns every device ever seen and never
 * shrinks, while the other members point into it; signals wait in a queue until Announce.
 */
#include "engine/input/input_devices.h"

#include <algorithm>

#include <fmt/format.h>

namespace fizzwick {

void InputDevices::BeginFrame() {
    for (const Known& known : known_) known.device->BeginFrame();
}

void InputDevices::Apply(const PadAttached& event) {
    if (byPad_.contains(event.pad)) return;
    InputDevice* device = &RecogniseOrAdd(event);
    byPad_[event.pad] = device;
    attached_.push_back(device);
    announcements_.emplace_back(&OnDeviceAttached, device);
}

void InputDevices::Apply(const PadDetached& event) {
    const auto entry = byPad_.extract(event.pad);
    if (!entry) return;
    InputDevice* device = entry.mapped();
    // Controls that were down become released, so no action stays held by a pad that is gone.
    device->ReleaseAll();
    std::erase(attached_, device);
    if (active_ == device) active_ = nullptr;
    announcements_.emplace_back(&OnDeviceDetached, device);
}

bool InputDevices::Apply(const PadChanged& event) {
    const auto found = byPad_.find(event.pad);
    if (found == byPad_.end()) return false;
    InputDevice* device = found->second;
    device->Set(event.control, event.value);
    // A press counts until the next BeginFrame, so a release later in the same frame still returns
    // true.
    if (!device->AnyPressed()) return false;
    active_ = device;
    return true;
}

void InputDevices::Announce() {
    // The queue is emptied first, so a handler cannot change the list being looped over.
    for (const auto& [signal, device] : std::exchange(announcements_, {})) signal->Raise(device);
}

InputDevice& InputDevices::RecogniseOrAdd(const PadAttached& event) {
    int twins = 0;
    for (const Known& known : known_) {
        if (known.hardwareId != event.hardwareId) continue;
        if (std::ranges::find(attached_, known.device.get()) == attached_.end()) return *known.device;
        ++twins;
    }
    // With "x#0" and "x#1" both attached, a third of the same hardware becomes "x#2".
    const std::string guid = fmt::format("{}#{}", event.hardwareId, twins);
    known_.push_back({event.hardwareId, std::make_unique<InputDevice>(event.name, guid)});
    return *known_.back().device;
}

}  // namespace fizzwick

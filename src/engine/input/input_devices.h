#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/signal.h"
#include "engine/host/input_event.h"
#include "engine/input/input_device.h"

namespace fizzwick {

/// The gamepads, which come and go while the game runs.
class InputDevices {
public:
    static InputDevices& Current();

    /// In the order in which they were attached.
    const std::vector<InputDevice*>& Attached() const { return attached_; }
    /// Null without any.
    InputDevice* First() const { return attached_.empty() ? nullptr : attached_.front(); }
    /// The one on which something was pressed last. Null until then, and after it is detached.
    InputDevice* Active() const { return active_; }

    /// Raised once the frame's input is in. Pads that are there at the start are attached in the first frame.
    Signal<InputDevice*> OnDeviceAttached;
    Signal<InputDevice*> OnDeviceDetached;

private:
    friend class RawInput;

    struct Known {
        std::string hardwareId;
        std::unique_ptr<InputDevice> device;
    };

    void BeginFrame();
    void Apply(const PadAttached& event);
    void Apply(const PadDetached& event);
    /// Whether something went down.
    bool Apply(const PadChanged& event);
    void Announce();
    InputDevice& RecogniseOrAdd(const PadAttached& event);

    std::vector<Known> known_;
    std::vector<InputDevice*> attached_;
    std::map<int, InputDevice*> byPad_;
    InputDevice* active_ = nullptr;
    std::vector<std::pair<Signal<InputDevice*>*, InputDevice*>> announcements_;
};

}  // namespace fizzwick

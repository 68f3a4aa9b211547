/*
 * Runs a small state machine, stepped by each update of the raw input: wait for a press, wait
 * until it is let go, then offer it to the handlers and bind it. The watch on the action's set
 * doubles as the flag that a capture is running, so a set that goes away ends the capture silently
 * and leaves action_ unread.
 */
#include "engine/input/binding_capture.h"

#include "engine/scene/app.h"

namespace fizzwick {

BindingCapture::BindingCapture(App& app) : input_(app.Get<RawInput>()) {
    input_.OnUpdated.Subscribe(this, &BindingCapture::Update);
}

BindingCapture& BindingCapture::Current() {
    return App::Current().Get<BindingCapture>();
}

void BindingCapture::Listen(PlayerAction& action, ListenOptions options) {
    // Comes first, so that the earlier capture's onEnded still gets its own action.
    Stop();
    action_ = &action;
    setLife_ = action.Set().Watch();
    options_ = std::move(options);
    press_.reset();
}

void BindingCapture::Stop() {
    if (!IsListening()) return;
    setLife_ = {};
    // Watch and options are cleared before the handler runs, so a Stop from inside it returns at
    // once and onEnded is not called twice.
    const ListenOptions options = std::exchange(options_, {});
    if (options.onEnded) options.onEnded(*action_);
}

void BindingCapture::Update() {
    if (!IsListening()) return;
    if (!press_) {
        press_ = FindPress();
        return;
    }
    if (press_->binding.State(input_, press_->pad).WasDown()) return;
    const InputBinding binding = std::exchange(press_, std::nullopt)->binding;
    IsWanted(binding) ? Offer(binding) : Stop();
}

std::optional<BindingCapture::Press> BindingCapture::FindPress() const {
    for (int index = 0; index < kKeyCount; ++index) {
        const auto key = static_cast<Key>(index);
        // With keys excluded, Escape is still found, but IsWanted then turns it down and the
        // capture stops. With keys included it is bound like any other.
        if (input_.WasPressed(key) && (options_.includeKeys || key == Key::Escape)) return Press{key, nullptr};
    }
    for (const InputDevice* pad : input_.Devices().Attached()) {
        for (int index = 0; index < kPadControlCount; ++index) {
            const auto control = static_cast<PadControl>(index);
            const bool counts = options_.includeControllers || control == PadControl::Action2;
            if (counts && pad->WasPressed(control)) return Press{control, pad};
        }
    }
    return std::nullopt;
}

bool BindingCapture::IsWanted(InputBinding binding) const {
    return binding.Type() == BindingSourceType::KeyBindingSource ? options_.includeKeys : options_.includeControllers;
}

void BindingCapture::Offer(InputBinding binding) {
    // A copy, as the handlers may stop the capture.
    const ListenOptions options = options_;
    if (options.onFound && !options.onFound(*action_, binding)) return;
    // onFound may have stopped the capture or destroyed the set, and then action_ must not be
    // used.
    if (!IsListening()) return;
    Assign(binding);
    if (options.onAdded) options.onAdded(*action_, binding);
    Stop();
}

void BindingCapture::Assign(InputBinding binding) {
    if (options_.unsetDuplicates) {
        // This takes the binding from the action itself too; the Bind at the end puts it back.
        for (PlayerAction& other : action_->Set().Actions()) other.Unbind(binding);
    }
    if (options_.replaceSameKind) {
        // Loops over a copy, because Unbind erases from the list itself.
        for (const InputBinding& old : std::vector(action_->Bindings())) {
            if (old.Type() == binding.Type()) action_->Unbind(old);
        }
    }
    action_->Bind(binding);
}

}  // namespace fizzwick

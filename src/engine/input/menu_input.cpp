/*
 * Answers menu questions from two sources at once: a fixed set of keys that stays in force, and
 * either the game's own actions or the defaults while the game's set is not alive. Everything
 * reads as untouched while a binding is being captured.
 */
#include "engine/input/menu_input.h"

#include "engine/input/binding_capture.h"
#include "engine/scene/app.h"

namespace fizzwick {

struct MenuInput::OwnSet : ActionSet {
    using ActionSet::ActionSet;

    PlayerAction& submit = Add("Submit");
    PlayerAction& cancel = Add("Cancel");
    PlayerAction& left = Add("Left");
    PlayerAction& right = Add("Right");
    PlayerAction& down = Add("Down");
    PlayerAction& up = Add("Up");
    // Stays last, since members are initialised in order and this one refers to those above.
    const MenuInput::Actions actions{submit, cancel, {left, right, down, up}};
};

MenuInput::MenuInput(App& app)
    : capture_(app.Get<BindingCapture>()),
      always_(std::make_unique<OwnSet>(app.Get<RawInput>())),
      defaults_(std::make_unique<OwnSet>(app.Get<RawInput>())) {
    // This set has no cancel binding, which is why CancelPressed does not ask it.
    always_->submit.Bind({Key::Return, Key::PadEnter});
    always_->left.Bind(Key::LeftArrow);
    always_->right.Bind(Key::RightArrow);
    always_->down.Bind(Key::DownArrow);
    always_->up.Bind(Key::UpArrow);

    defaults_->submit.Bind({Key::Space, PadControl::Action1});
    defaults_->cancel.Bind({Key::Escape, PadControl::Action2});
    defaults_->left.Bind({Key::A, PadControl::DPadLeft, PadControl::LeftStickLeft});
    defaults_->right.Bind({Key::D, PadControl::DPadRight, PadControl::LeftStickRight});
    defaults_->down.Bind({Key::S, PadControl::DPadDown, PadControl::LeftStickDown});
    defaults_->up.Bind({Key::W, PadControl::DPadUp, PadControl::LeftStickUp});
}

// Defined here, where OwnSet is complete, as the unique_ptrs need to delete it.
MenuInput::~MenuInput() = default;

MenuInput& MenuInput::Current() {
    return App::Current().Get<MenuInput>();
}

void MenuInput::SetActions(const PlayerAction& submit, const PlayerAction& cancel, const TwoAxisAction& move) {
    given_.emplace(Actions{submit, cancel, move});
    // Only the set of submit is watched, so cancel and move must live at least as long as that
    // set.
    givenLife_ = submit.Set().Watch();
}

const MenuInput::Actions& MenuInput::Chosen() const {
    return givenLife_.Alive() ? *given_ : defaults_->actions;
}

bool MenuInput::SubmitPressed() const {
    return !capture_.IsListening() && (Chosen().submit.WasPressed() || always_->submit.WasPressed());
}

bool MenuInput::CancelPressed() const {
    return !capture_.IsListening() && Chosen().cancel.WasPressed();
}

Vec2 MenuInput::Move() const {
    if (capture_.IsListening()) return Vec2(0);
    // D and the right arrow together give 1 + 1, clamped to 1; D and the left arrow cancel out to
    // 0.
    return glm::clamp(Chosen().move.Value() + always_->actions.move.Value(), -1.0f, 1.0f);
}

}  // namespace fizzwick

#pragma once

#include <vector>

#include "engine/render.h"
#include "engine/scene.h"

namespace fizzwick {

class Image;
class InputDevice;

/// Shows where one gamepad's player sits. It has an icon for "not joined", followed by one for each slot.
class Controller : public Component {
public:
    void Describe(Fields& fields) override;

    /// -1 while not seated.
    int PlayerIndex() const { return activeIndex_ - 1; }

    void ResetAll();
    void Hide();
    /// A slot that does not exist changes nothing.
    void GoToSlot(int playerIndex);
    void GoToNextSlot() { GoToSlot(PlayerIndex() + 1); }
    void GoToPreviousSlot() { GoToSlot(PlayerIndex() - 1); }
    void SetSlotStatus(bool confirmed);
    void SetGamepadSprite() { SetSprite(gamepadSprite_); }
    void SetKeyboardSprite() { SetSprite(keyboardSprite_); }

    /// Null for the keyboard.
    fizzwick::InputDevice* InputDevice = nullptr;
    bool IsReady = false;

private:
    struct Icon {
        void Describe(Fields& fields);

        void SetImageEnabled(bool enabled) const;
        void SetCheckMarkEnabled(bool enabled) const;
        void Reset() const;

        Ref<Image> iconImage;
        Ref<Node> checkMark;
    };

    void SetSprite(const Sprite& sprite);

    Sprite gamepadSprite_;
    Sprite keyboardSprite_;
    std::vector<Icon> icons_;
    int activeIndex_ = 0;
};

}  // namespace fizzwick

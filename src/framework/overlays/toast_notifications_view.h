/*
 * Declares the toast's screen, whose two public calls differ only in the icon they hand to Show,
 * which then starts Run to time the message and hide the layer.
 */
#pragma once

#include "engine/render.h"
#include "framework/layers/view.h"
#include "framework/localization/script_localization.h"

namespace fizzwick {

class Animator;
class Image;
class Label;

/// The screen behind the ToastNotificationsManager.
class ToastNotificationsView : public View {
public:
    void Describe(Fields& fields) override;

    /// With no `seconds`, a longer message stays longer.
    void ShowWarning(const Wording& message, float seconds) { Show(warningIcon_, message, seconds); }
    void ShowInfo(const Wording& message, float seconds) { Show(infoIcon_, message, seconds); }

private:
    void Show(const Sprite& icon, const Wording& message, float seconds);
    // Show stops the last one before it starts another, so a new toast gets its full time.
    Routine Run(float seconds);

    Ref<Label> messageText_;
    Ref<Image> icon_;
    Sprite warningIcon_;
    Sprite infoIcon_;
    Ref<Animator> anim_;
};

}  // namespace fizzwick

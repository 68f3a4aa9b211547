#pragma once

// Small components for the scenes that show a robot or a colour.

#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/records/bot_colors.h"

namespace fizzwick {

class Image;
class SpriteRenderer;

/// Shows a robot's colour on the picture `innerColorImage`.
template <class Picture>
class ColorSwatch : public Component {
public:
    void Describe(Fields& fields) override;

    void SetColor(Color color);
    void SetColor(const BotBaseColor& color) { SetColor(color.color); }
    void SetColor(const BotEmissionColor& color) { SetColor(color.displayColor); }

private:
    Ref<Picture> innerColorImage_;
};

/// In the menus.
class SprayCanUI : public ColorSwatch<Image> {};
/// In the 3D scenes.
class SprayCan : public ColorSwatch<SpriteRenderer> {};

/// Paints everything below it.
class SetBotColor : public Component {
public:
    void SetColor(Color color, Color emissionColor) const;
};

/// Turns its node while the mouse drags over its BoxCollider.
class DragRotate : public Component, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void OnDrag(PointerEvent& event) override;

private:
    float rotSpeed_ = 20;
};

/// Drives the robot that tries on parts: it shows off the one that it was just given.
class CustomizingAnimationHandler : public Component {
public:
    void Describe(Fields& fields) override;

    /// 1 head, 2 arms, 3 body, 4 legs. Ignored while another is playing.
    void PlayAnim(int animId) const;
    void CustomizingIdResetEvent() const;

private:
    void OnDisable() override { CustomizingIdResetEvent(); }
};

}  // namespace fizzwick

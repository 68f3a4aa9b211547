/*
 * Small behaviours for scenes with robots: showing a colour, painting renderers, turning a node
 * under the mouse and playing try-on animations. They are independent of each other, and other
 * code or engine callbacks drive them.
 */
#include "progression/robot/rig_helpers.h"

#include "engine/animation.h"
#include "engine/input.h"
#include "engine/render.h"
#include "framework/framework.h"

namespace fizzwick {

template <class Picture>
void ColorSwatch<Picture>::Describe(Fields& fields) {
    fields.Required("innerColorImage", innerColorImage_);
}

template <class Picture>
void ColorSwatch<Picture>::SetColor(Color color) {
    innerColorImage_->color = color;
}

// The member functions are defined in this file, so a ColorSwatch of any other picture type needs
// its own line here to link.
template class ColorSwatch<Image>;
template class ColorSwatch<SpriteRenderer>;

void SetBotColor::SetColor(Color color, Color emissionColor) const {
    for (const Ref<MeshRenderer>& renderer : GetNode().FindAllInChildren<MeshRenderer>(Among::All)) {
        const Material material = renderer->OwnMaterial();
        material->baseColor = color;
        material->emissionColor = emissionColor;
    }
}

void DragRotate::Describe(Fields& fields) {
    fields.Optional("rotSpeed", rotSpeed_);
}

void DragRotate::OnDrag(PointerEvent&) {
    // With rotSpeed_ at 20, a mouse axis of 0.5 gives a turn of -10 degrees, in radians.
    const float turn = -App::Current().Get<RawInput>().Axis(InputAxis::MouseX) * glm::radians(rotSpeed_);
    // Normalizing keeps rounding errors from building up over many small turns.
    GetNode().SetLocalRotation(glm::normalize(GetNode().LocalRotation() * FromEuler({0, turn, 0})));
}

void CustomizingAnimationHandler::Describe(Fields& fields) {
    fields.Needs<Animator>();
    fields.Action("CustomizingIdResetEvent", &CustomizingAnimationHandler::CustomizingIdResetEvent);
}

void CustomizingAnimationHandler::PlayAnim(int animId) const {
    Animator& anim = *Get<Animator>();
    // 0 means that nothing is playing. CustomizingIdResetEvent must bring the id back to 0, or
    // every later call is ignored; OnDisable calls it too, in case the animation is cut short.
    if (anim.GetInt("CustomizingAnimID") == 0) anim.SetInt("CustomizingAnimID", animId);
}

void CustomizingAnimationHandler::CustomizingIdResetEvent() const {
    Get<Animator>()->SetInt("CustomizingAnimID", 0);
}

}  // namespace fizzwick

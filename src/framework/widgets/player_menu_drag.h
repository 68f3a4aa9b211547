#pragma once

#include <functional>

#include "engine/scene.h"
#include "engine/ui.h"

namespace fizzwick {

class InputDevice;

/// Whether something over the menus has the right stick now, such as the emoji wheel. Those above fill it in.
struct StickTaken {
    std::function<bool()> taken;
};

/// Turns a robot on its podium by dragging it, which needs a BoxCollider, or with its player's right stick.
class PlayerMenuDrag : public Component, public PointerHandler, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

    void Rotate(float dir);
    void Reset() { GetNode().SetLocalRotation(startRotation_); }

    /// That of a further local player. The main player has none.
    const InputDevice* inputDevice = nullptr;
    bool mainPlayer = false;

private:
    void OnCreate() override { startRotation_ = GetNode().LocalRotation(); }
    void OnDisable() override { Reset(); }
    void Update() override;
    float Stick() const;

    float speed_ = 100;
    float controllerRotationSpeed_ = -0.04f;
    Quat startRotation_ = kNoRotation;
    Vec3 lastMousePos_{0};
};

}  // namespace fizzwick

#pragma once

// What depends on whether the player points, or uses keys or a gamepad.

#include "engine/scene.h"

namespace fizzwick {

class Widget;

/// On a canvas: the pointer reaches it only while mouse or touch is in use, or a text is being typed. A mouse that lies
/// still then cannot take the focus from a gamepad.
class GraphicRaycasterController : public Component {
private:
    void OnEnable() override;
    void Apply() const;

    bool isTyping_ = false;
};

/// On a button that only mouse and touch can press.
class MouseOnly : public Component {
private:
    void OnStart() override;
};

/// The gamepad's command button shows and hides the first child.
class ToggleByKey : public Component {
private:
    void Update() override;
};

/// A cursor that the stick or the arrow keys move about within a rectangle, starting from its middle.
class ControllerCursor : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    Ref<Widget> parentRectTransform_;
    Ref<Widget> innerRectTransform_;
    /// Per frame.
    float speed_ = 5;
};

}  // namespace fizzwick

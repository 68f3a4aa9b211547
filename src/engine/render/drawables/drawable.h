#pragma once

#include "engine/scene/component.h"

namespace fizzwick {

class ShotBuilder;

/// A camera can leave out whole layers.
enum class RenderLayer { Default, Bot, Portrait };

/// Base of every component that shows something in the 3D world.
class Drawable : public Component {
public:
    RenderLayer layer = RenderLayer::Default;
    /// Keeps it out of the picture without switching it off.
    bool hidden = false;

    void Describe(Fields& fields) override;
    /// Hands over what one camera is to draw of it. It does not change the scene.
    virtual void Draw(ShotBuilder& shot) = 0;

protected:
    void OnEnable() override;
};

}  // namespace fizzwick

#pragma once

#include "engine/render.h"
#include "engine/scene.h"

namespace fizzwick {

/// An advertising board, whose second material shows the title data's banners in turn. Each board of an arena begins
/// with the next banner; without any it keeps its own picture.
class CustomAdvertising : public Component {
public:
    void Describe(Fields& fields) override;

    void SetTexture(const Texture& texture);

private:
    void OnStart() override;
    Routine Rotate(size_t currentIndex);
};

}  // namespace fizzwick

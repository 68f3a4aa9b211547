#pragma once

#include <string_view>

#include "backend/records/character.h"
#include "engine/render.h"
#include "framework/core/singleton.h"

namespace fizzwick {

class Camera;
class CharacterComponent;

/// A photo studio out of everyone's sight, for portraits of robots and the icons of their parts.
class PlayerPictureManager : public SceneSingleton<PlayerPictureManager> {
public:
    void Describe(Fields& fields) override;

    /// Cut out, 128 pixels square. No texture for an empty text.
    Texture GetStaticPlayerPicture(std::string_view character);

    /// The part alone, filling the picture, in the default colours.
    Texture GetPartPicture(BodyPart& part);

private:
    Texture Shoot(Node& rig, const Character& colors, int size);

    Ref<Camera> renderCamera_;
    Ref<CharacterComponent> rig_;
    Ref<Node> mannequin_;
};

}  // namespace fizzwick

#pragma once

// What a robot's look asks of the floor that builds robots, which fills it in when it is installed: the parts of each
// slot, the default look, the colours that the player may wear, and a part's picture.

#include "backend/records/body_part.h"
#include "backend/records/character.h"
#include "engine/render.h"

namespace fizzwick {

class RobotWorkshop {
public:
    virtual ~RobotWorkshop() = default;

    /// The App's. It throws where the robots are not installed.
    static RobotWorkshop& Current();

    /// The first is the default. Null where no scene has the parts.
    virtual const PartList* BodyParts(BodySlots slot) const = 0;
    virtual Character BuildDefaultCharacter() const = 0;
    /// From those that the player owns, or from `all`.
    virtual BotBaseColor RandomBaseColor(bool all) const = 0;
    virtual BotEmissionColor RandomEmissionColor(bool all) const = 0;
    virtual Texture PartPicture(BodyPart& part) const = 0;
};

}  // namespace fizzwick

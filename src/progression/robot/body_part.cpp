/*
 * Gives a robot part its icon and finds parts by name.
 */
#include "progression/robot/body_part.h"

#include "engine/scene.h"
#include "progression/robot/player_picture_manager.h"

namespace fizzwick {

void BodyPart::Describe(Fields& fields) {
    fields.Optional("icon", icon_);
}

// The picture is asked for on first use and then kept, unless the scene already set an icon.
const Sprite& BodyPart::Icon() {
    if (!icon_) icon_ = Sprite(PlayerPictureManager::Instance()->GetPartPicture(*this));
    return icon_;
}

// The first match wins; without one the result is empty.
Ref<BodyPart> FindPart(const PartList& parts, std::string_view id) {
    const auto found = std::ranges::find_if(parts, [id](const Ref<BodyPart>& part) { return part->Name() == id; });
    return found == parts.end() ? nullptr : *found;
}

}  // namespace fizzwick

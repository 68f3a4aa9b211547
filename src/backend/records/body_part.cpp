/*
 * Supplies a part's icon and looks parts up by node name.
 */
#include "backend/records/body_part.h"

#include "backend/records/robot_workshop.h"
#include "engine/scene.h"

namespace fizzwick {

void BodyPart::Describe(Fields& fields) {
    fields.Optional("icon", icon_);
}

const Sprite& BodyPart::Icon() {
    // The picture is kept in icon_, so later calls don't ask the workshop again. Without a
    // workshop in the scene, Current throws.
    if (!icon_) icon_ = Sprite(RobotWorkshop::Current().PartPicture(*this));
    return icon_;
}

Ref<BodyPart> FindPart(const PartList& parts, std::string_view id) {
    const auto found = std::ranges::find_if(parts, [id](const Ref<BodyPart>& part) { return part->Name() == id; });
    return found == parts.end() ? nullptr : *found;
}

}  // namespace fizzwick

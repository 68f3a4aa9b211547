#pragma once

#include <string_view>
#include <vector>

#include "engine/render.h"
#include "engine/scene.h"

namespace fizzwick {

/// The name of the template that stands for no hat, or no podium.
inline constexpr std::string_view kEmptyPart = "Empty";

/// Marks the template of a robot's part. Its node's name is the part's id, which is also its id in the catalog.
class BodyPart : public Component {
public:
    void Describe(Fields& fields) override;

    /// Unless the scene gives one, a picture of the part itself, taken when it is first asked for.
    const Sprite& Icon();

private:
    Sprite icon_;
};

using PartList = std::vector<Ref<BodyPart>>;

/// Empty without one.
Ref<BodyPart> FindPart(const PartList& parts, std::string_view id);

}  // namespace fizzwick

/*
 * Declares a leaderboard row whose widgets are open to the screen that owns it.
 */
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/scene.h"

namespace fizzwick {

class Button;
class Image;
class Label;

/// One row of a leaderboard.
class RankElement : public Component {
public:
    void Describe(Fields& fields) override;

    void SetValues(std::string rankText, std::string nameText, std::string valueText) const;
    void SetTextColor(Color color) const;

    Ref<Label> rank;
    // The ranking screen reads this label's colour on the prefab as the normal colour of a row.
    Ref<Label> name;
    Ref<Label> value;
    Ref<Button> button;
    Ref<Image> image;
};

}  // namespace fizzwick

#pragma once

// The colours that a robot can wear. Config lists them; their ids are those of the catalog's items.

#include <string>

#include "engine/scene.h"

namespace fizzwick {

struct BotBaseColor {
    void Describe(Fields& fields) {
        fields.Required("id", id);
        fields.Required("color", color);
        fields.Optional("metallic", metallic);
    }

    std::string id{};
    Color color{};
    float metallic = 0;
};

struct BotEmissionColor {
    void Describe(Fields& fields) {
        fields.Required("id", id);
        fields.Required("color", color);
        fields.Required("displayColor", displayColor);
    }

    std::string id{};
    /// For the material: it glows.
    Color color{};
    /// For a swatch.
    Color displayColor{};
};

}  // namespace fizzwick

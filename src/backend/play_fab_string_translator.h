#pragma once

#include <string>
#include <string_view>

namespace fizzwick {

struct PlayFabStringTranslator {
    /// The catalog's display name of a reward, or else its id made readable: "Head Robot" for "head_robot_01".
    static std::string TranslateReward(std::string_view lootName);
};

}  // namespace fizzwick

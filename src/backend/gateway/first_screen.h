#pragma once

#include <functional>

namespace fizzwick {

/// What a new player sees first once the start-up is done, in place of the main menu. The floor that has that screen
/// fills it in; it gives false where it cannot show it, and the main menu comes instead.
struct NewPlayerScreen {
    std::function<bool()> show;
};

}  // namespace fizzwick

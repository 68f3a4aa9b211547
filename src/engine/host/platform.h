#pragma once

namespace fizzwick {

/// What the game runs on. A value, not a build switch, so that tests reach every branch. The enumerators' names
/// (`EnumName`) are the platform names of title data and analytics.
enum class Platform { Linux, Windows, Mac, Android, IPhonePlayer, Switch, PS4, XboxOne };

}  // namespace fizzwick

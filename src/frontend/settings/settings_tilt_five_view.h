#pragma once

#include "framework/layers/view.h"

namespace fizzwick {

/// The page of the AR glasses. They need no setting up, so it only says how to use them.
class SettingsTiltFiveView : public View {};

}  // namespace fizzwick

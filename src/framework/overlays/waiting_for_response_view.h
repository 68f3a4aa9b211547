#pragma once

#include "framework/layers/view.h"

namespace fizzwick {

/// Covers the screen while counted backend requests are under way, as the bus announces their starts and ends.
class WaitingForResponseView : public View {
public:
    void onShow() override;
    void onHide() override;

private:
    void OnEnable() override;
    void Count(int change);

    /// The requests announced and not yet answered.
    int running_ = 0;
};

}  // namespace fizzwick

#pragma once

#include "framework/layers/view.h"

namespace fizzwick {

/// Covers the screen while counted backend requests are under way. It is also what counts them, so the start-up
/// sequence depends on its being enabled.
class WaitingForResponseView : public View {
public:
    void onShow() override;
    void onHide() override;

private:
    void OnEnable() override;
    static void Count(int change);
};

}  // namespace fizzwick

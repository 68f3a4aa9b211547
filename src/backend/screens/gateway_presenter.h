#pragma once

#include "engine/scene.h"

namespace fizzwick {

struct GatewayNotice;

/// Shows the player what the gateway reports: its boxes and toasts, the loading bar of the start-up sequence, and the
/// way back to the start screen. The gateway itself opens nothing, so a scene without this shows none of it.
class GatewayPresenter : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    static void Show(const GatewayNotice& notice);
    void StartUpBegun(bool online);
    void StartUpLoaded();
    static void SignInFailed(bool unreachable);
    static void PurchaseFinished(bool thank);
    void ShowReport(bool shown);

    /// Switched on once the player's data is in.
    Ref<Node> report_;
};

}  // namespace fizzwick

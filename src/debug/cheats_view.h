#pragma once

#include "framework/layers/view.h"

namespace fizzwick {

class Button;
class Toggle;

/// The cheats screen, which the pause screen opens in a development build. Its controls are laid out for the cheats
/// to come; only the way back does anything yet.
class CheatsView : public View {
public:
    void Describe(Fields& fields) override;

private:
    Ref<Button> backButton_;
    Ref<Button> btn_killBots_;
    Ref<Toggle> killLocalPlayer_;
    Ref<Toggle> killRemotePlayer_;
    Ref<Button> btn_startSuddenDeath_;
    Ref<Button> btn_resetAbilities_;
    Ref<Button> btn_StartAutoResetAbilities_;
    Ref<Button> btn_StopAutoResetAbilities_;
    Ref<Button> btn_GiveLootBox_;
    Ref<Button> btn_ResetLevelProgress_;
    Ref<Button> btn_RemvoeBodyParts_;
};

/// Whether cheats are allowed. Nothing allows them.
class Cheats : public Component {
public:
    static constexpr bool CheatModeAllowed = false;
};

/// Keeps its node only in a development build: `<DevelopmentOnly/>` on a debug control of a shared screen.
class DevelopmentOnly : public Component {
private:
    void OnCreate() override;
};

}  // namespace fizzwick

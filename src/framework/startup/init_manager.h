#pragma once

#include <string>
#include <vector>

#include "engine/scene.h"
#include "framework/core/gameplay_status.h"
#include "framework/core/singleton.h"
#include "framework/layers/layer.h"
#include "framework/startup/game_config.h"

namespace fizzwick::inline Brackwen::inline Framework {

class LayerConfig;

/// Wires the framework together when the first scene opens, and shows the first screens. It stands before the other
/// managers in the scene: no layer can be switched until it has started.
class InitManager : public SceneSingleton<InitManager> {
public:
    struct StartLayer {
        void Describe(Fields& fields);

        Ref<Framework::LayerConfig> LayerConfig;
        UIAction Action = UIAction::Show;
    };

    void Describe(Fields& fields) override;

    /// None leaves GameConfig's.
    Framework::SaveMethod SaveMethod = SaveMethod::BinaryCrypt;
    std::string FallbackKeyText;
    GameplayStatus DefaultGameplayStatus = GameplayStatus::None;
    GameEnvironment DefaultEnvironment = GameEnvironment::None;
    std::vector<StartLayer> LayerEntries;
    bool Debug = false;
    bool SoundDebug = false;
    bool UIDebug = false;
    bool UseAnalytics = false;
    bool CloseAtEsc = false;
    bool UseViewManager = false;
    Event<> AfterInitialized;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnQuit() override;
    void ShowStartScreens();
    void OnKeyDown() const;
};

}  // namespace fizzwick::inline Brackwen::inline Framework

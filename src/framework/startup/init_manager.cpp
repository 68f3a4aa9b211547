/*
 * Copies the scene's settings into shared framework objects as the scene runs through its stages.
 * OnCreate fills the framework flags and GameConfig, OnStart initialises the UI and subscribes to
 * key presses, and OnQuit forces a save. The first screens come a frame later, because OnStart
 * only queues ShowStartScreens.
 */
#include "framework/startup/init_manager.h"

#include "engine/host.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "framework/core/events.h"
#include "framework/core/inputs.h"
#include "framework/core/updater.h"
#include "framework/layers/layer_config.h"
#include "framework/layers/ui_manager.h"
#include "framework/layers/view_manager.h"
#include "framework/save/data_management.h"
#include "framework/save/encrypt.h"

namespace fizzwick::inline Brackwen::inline Framework {
namespace {

// Factors for the game's clock: ten real seconds become 2.5 with F1, 10 with F2 and 1000 with F3.
constexpr std::pair<Key, float> kTimeScaleKeys[] = {{Key::F1, 0.25f}, {Key::F2, 1}, {Key::F3, 100}};

}  // namespace

void InitManager::StartLayer::Describe(Fields& fields) {
    fields.Optional("LayerConfig", LayerConfig);
    fields.Optional("Action", Action);
}

void InitManager::Describe(Fields& fields) {
    fields.Optional("SaveMethod", SaveMethod);
    fields.Optional("FallbackKeyText", FallbackKeyText);
    fields.Optional("DefaultGameplayStatus", DefaultGameplayStatus);
    fields.Optional("DefaultEnvironment", DefaultEnvironment);
    fields.Optional("LayerEntries", LayerEntries);
    fields.Optional("Debug", Debug);
    fields.Optional("SoundDebug", SoundDebug);
    fields.Optional("UIDebug", UIDebug);
    fields.Optional("UseAnalytics", UseAnalytics);
    fields.Optional("CloseAtEsc", CloseAtEsc);
    fields.Optional("UseViewManager", UseViewManager);
    fields.Optional("AfterInitialized", AfterInitialized);
}

void InitManager::OnCreate() {
    SceneSingleton::OnCreate();
    AppState<FrameworkFlags>().StaticDebug = Debug;
    if (SaveMethod != SaveMethod::None) GameConfig::Instance()->UseSaveMethod = SaveMethod;
    // Stands after the scene's choice, so that Android ends up with BinaryCrypt whatever the field
    // says, None included.
    if (Host::Current().GetPlatform() == Platform::Android)
        GameConfig::Instance()->UseSaveMethod = SaveMethod::BinaryCrypt;
    GameConfig::Instance()->FallbackKeyText = FallbackKeyText;
    // GameConfig is filled before this request, so an Encrypt created here finds the scene's key
    // text already stored.
    Encrypt::Instance();
}

void InitManager::OnStart() {
    UIManager::Instance()->Init();
    Updater::Instance()->ExecuteNextFrame({this, &InitManager::ShowStartScreens});
    Listen(Inputs::Instance()->OnKeyDown, &InitManager::OnKeyDown);
    if (UseViewManager) ViewManager::Instance()->Init();
    // Raised in the same call that queued ShowStartScreens, so listeners run before the default
    // status is set and the start layers are switched.
    AfterInitialized.Raise();
}

void InitManager::OnQuit() {
    SceneSingleton::OnQuit();
    DataManagement::Instance()->ForceSaving();
}

void InitManager::ShowStartScreens() {
    Events::Instance()->SetGameplayStatus(DefaultGameplayStatus);
    UIManager::Instance()->Switch(DefaultEnvironment, 0);
    for (const StartLayer& start : LayerEntries) {
        // An entry without a layer, or with the action None, is passed over and the later ones
        // still run.
        if (start.LayerConfig && start.Action != UIAction::None)
            UIManager::Instance()->Switch(*start.LayerConfig, start.Action);
    }
}

void InitManager::OnKeyDown() const {
    const RawInput& input = RawInput::Current();
    if (CloseAtEsc && input.WasPressed(Key::Escape)) App::Current().Quit();
    // Escape is handled above this check and works in builds too; the time keys work in the editor
    // alone.
    if (!Host::Current().IsEditor()) return;
    for (const auto& [key, scale] : kTimeScaleKeys) {
        if (input.WasPressed(key)) Time::SetScale(scale);
    }
}

}  // namespace fizzwick::inline Brackwen::inline Framework

/*
 * Loads a small game from inline scene text, so that the overlays can be tested without the real
 * menus. The installers run first, then the three node trees are loaded, and last the InitManager
 * is wired to them and switched on. The Driver runs Assemble while the fixture is being built, and
 * the constructor then waits for Main, so each test begins on a shown page with ToShop as its
 * default selection.
 */
#pragma once

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "framework/framework.h"
#include "framework/install.h"
#include "framework/layers/layer_config.h"
#include "framework/overlays/install.h"
#include "framework/startup/init_manager.h"

namespace fizzwick {

/// The framework with two pages, the info box and the toasts, and nothing else of the game. Main is shown.
class SmallMenu : public testing::Test {
protected:
    SmallMenu() { game.Wait("Main"); }

    static void Assemble(App& app) {
        InstallEngine(app);
        InstallFramework(app);
        InstallOverlays(app);
        LoadNode(R"(
            <Node name="Framework">
              <InitManager DefaultEnvironment="PlayerMenu" UseViewManager="true" enabled="false"/>
              <Updater/> <SceneTimer/> <SoundManager BgMusic="Loadout_Groove_02_NX07"/>
            </Node>)");
        LoadNode(R"(
            <Node name="Environment">
              <Node name="PlayerMenu"><Node name="Container"/></Node>
              <Node name="Shop"><Node name="Container"/></Node>
            </Node>)");
        LoadNode(R"(
            <Canvas name="UI">
              <InfoBoxManager infoBoxView="InfoBox"/>
              <ToastNotificationsManager toastNotificationView="ToastNotifications"/>
              <LayerConfig name="Main" order="10" DefaultSelected="ToShop">
                <Widget name="Container">
                  <OpenCloseButton name="ToShop" text="Shop" anchor="center" ActionList="Hide Main, Show Shop" Environment="Shop"/>
                </Widget>
              </LayerConfig>
              <LayerConfig name="Shop" order="20" DefaultSelected="Back">
                <Widget name="Container">
                  <Use template="templates/menu/page_header" term="Menu/Main/ShopButton" back="Hide Shop, Show Main"/>
                </Widget>
              </LayerConfig>
              <Use template="screens/info_box"/>
              <Use template="screens/toast_notifications"/>
            </Canvas>)");
        // The InitManager is loaded disabled because it still lacks its UIManager and its layer
        // entries. The entry points at UI/Main, which exists only once the canvas above is loaded,
        // so switching it on has to stay the last step.
        InitManager& init = *FindComponent<InitManager>();
        init.GetNode().Add<UIManager>();
        init.LayerEntries = {{FindNode("UI/Main")->Get<LayerConfig>()}};
        init.SetEnabled(true);
    }

    // Assemble is static because it is handed over while the fixture itself is still under
    // construction.
    Driver game{{.assemble = Assemble}};
};

}  // namespace fizzwick

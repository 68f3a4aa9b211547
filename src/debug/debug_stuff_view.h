#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/host.h"
#include "engine/ui.h"
#include "framework/layers/view.h"
#include "services/protocol/realtime/rooms.h"

namespace fizzwick {

class Button;
class CanvasGroup;
class Dropdown;
class InputField;
class Label;
class RuntimeInspector;
class Widget;

/// The overlay of a development build: the build, platform and region, a quality selector with an inspector of its
/// render settings, a post-processing switch, network and memory test buttons, and a quality and profiler panel behind
/// a hidden button. It also owns streamer mode, Alt+Shift+O, which hides chosen parts of the interface and mutes the
/// sound effects outside matches, and is remembered across runs.
class DebugStuffView : public View {
public:
    static constexpr std::string_view kStreamerModeKey = "StreamerMode";
    static constexpr std::string_view kSfxVolumeKey = "SFX_vol";
    static constexpr std::string_view kCinematicKey = "LatestCinematicVersionWatched";

    void Describe(Fields& fields) override;
    void onShow() override;
    void onHide() override;

    void SetQuality(int level);
    void TogglePP();
    void ChangeRegion(services::Region region);
    static void Disconnect();
    static void AddFriendToPhotonChatFriendList(const std::string& userId);
    static void FindFriend(const std::string& userId) { AddFriendToPhotonChatFriendList(userId); }
    static void RemoveFriendFromPhotonChatFriendList(const std::string& userId);
    void GetOnlineStatusOf(const std::string& userId);
    static void PrintLayerStack();
    static void UnloadUnusedAssets();
    static void ForceGC();
    void PlayMovie();
    static void DeleteCinematicPlayerPref();
    static void IsDisplayNameNull();

    void SwitchStreamerMode();
    void EnableStreamerMode();
    void DisableStreamerMode();
    void CheckStreamerModeOnStart();
    static void EnableSounds();
    static void DisableSounds();

    /// How many taps of the hidden button open its panel, and how many close it again.
    int SecretOpenTaps = 5;
    int SecretCloseTaps = 10;

private:
    void OnStart() override;
    void Update() override;
    void FillQualityDropdown();
    void SecretStuff();
    void ShowSecretPanels(bool shown);
    Routine ReportOnlineStatus(std::string userId);
    void WithTypedFriend(const std::function<void(const std::string&)>& test) const;
    /// The strip sits at the top of the menus, and in a match at the bottom, off the match clock and the side bars.
    void PlaceStrip(bool inMatch);

    Ref<Node> fpsCounter_;
    Ref<Node> userReportingObject_;
    Ref<Dropdown> qualityDropdown_;
    Ref<RuntimeInspector> runtimeInspector_;
    Ref<Button> togglePPButton_;
    Ref<Button> secretButton_;
    Ref<Node> qualityDebug_;
    Ref<Label> activeLayersText_;
    Ref<Node> profilerLayer_;
    Ref<Label> buildText_;
    Ref<Label> regionText_;
    Ref<Label> platformText_;
    Ref<Label> facebookInitText_;
    Ref<InputField> friendIdField_;
    int counter_ = 0;
    std::vector<Ref<CanvasGroup>> streamerModeCanvasGroups_;
    Ref<Widget> strip_;
    Anchor menuAnchor_;
    Edges menuMargin_;
};

/// The platform as the debug panel names it.
std::string PlatformLabel(Platform platform);

}  // namespace fizzwick

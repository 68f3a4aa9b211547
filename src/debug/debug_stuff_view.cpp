/*
 * Drives a panel of developer tools: build, platform and region labels, graphics quality,
 * connection and friend tests, and streamer mode. Describe names the controls and actions, OnStart
 * fills the labels and attaches the listeners, and from then on clicks, events and the key chord
 * in Update lead into the other methods. Streamer mode and the effects volume are kept in
 * Preferences, so switching the mode off can restore the sound from there. The secret panels
 * depend on a tap count held in this object.
 */
#include "debug/debug_stuff_view.h"

#include <cmath>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "backend/play_fab_manager.h"
#include "base/enum_names.h"
#include "base/text.h"
#include "base/version.h"
#include "debug/runtime_inspector.h"
#include "debug/social_network.h"
#include "engine/audio.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "framework/net/realtime.h"
#include "framework/overlays/full_screen_video_view.h"
#include "framework/quality/graphics_quality_preset.h"
#include "multiplayer/connection/photon_init_manager.h"
#include "multiplayer/social/chat/photon_chat_manager.h"

namespace fizzwick {
namespace {

constexpr float kSecondsForFriendAnswer = 2;
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Edges kMatchStripMargin{.bottom = 8};

bool IsHeld(Key left, Key right) {
    const RawInput& input = RawInput::Current();
    return input.IsHeld(left) || input.IsHeld(right);
}

/// The stored linear volume as the mixer's decibels. Silence has no finite level, so it is the mixer's silence.
float SfxDecibels() {
    const float volume = Preferences::Current().GetFloat(DebugStuffView::kSfxVolumeKey, Config::Instance()->SFX);
    // A volume of 1 gives 0 dB and 0.5 about -6 dB. The lower clamp keeps tiny volumes from
    // falling below the mixer's silence.
    return volume > 0 ? std::max(20 * std::log10(volume), Mixer::kSilentDecibels) : Mixer::kSilentDecibels;
}

}  // namespace

std::string PlatformLabel(Platform platform) {
    switch (platform) {
        case Platform::Mac: return "Mac";
        case Platform::Windows: return "Windows";
        case Platform::IPhonePlayer: return "iOS";
        case Platform::Linux: return "Linux";
        // Platforms without a label of their own show the enumerator's name.
        default: return EnumName(platform);
    }
}

// The optional reporting object, friend field and strip are tested before use in the methods
// below. The required controls are used without a test, so making one optional means adding tests
// where it is used.
void DebugStuffView::Describe(Fields& fields) {
    fields.Optional("fpsCounter", fpsCounter_);
    fields.Optional("userReportingObject", userReportingObject_);
    fields.Required("qualityDropdown", qualityDropdown_);
    fields.Required("runtimeInspector", runtimeInspector_);
    fields.Required("togglePPButton", togglePPButton_);
    fields.Required("secretButton", secretButton_);
    fields.Required("qualityDebug", qualityDebug_);
    fields.Required("activeLayersText", activeLayersText_);
    fields.Required("profilerLayer", profilerLayer_);
    fields.Required("buildText", buildText_);
    fields.Required("regionText", regionText_);
    fields.Required("platformText", platformText_);
    fields.Required("facebookInitText", facebookInitText_);
    fields.Optional("friendIdField", friendIdField_);
    fields.Optional("streamerModeCanvasGroups", streamerModeCanvasGroups_);
    fields.Optional("strip", strip_);
    fields.Optional("SecretOpenTaps", SecretOpenTaps);
    fields.Optional("SecretCloseTaps", SecretCloseTaps);
    fields.Action("ChangeRegion", &DebugStuffView::ChangeRegion);
    fields.Action("Disconnect", &DebugStuffView::Disconnect);
    fields.Action("AddFriendToPhotonChatFriendList", &DebugStuffView::AddFriendToPhotonChatFriendList);
    fields.Action("FindFriend", &DebugStuffView::FindFriend);
    fields.Action("RemoveFriendFromPhotonChatFriendList", &DebugStuffView::RemoveFriendFromPhotonChatFriendList);
    fields.Action("GetOnlineStatusOf", &DebugStuffView::GetOnlineStatusOf);
    // The friend tests with the id typed into the panel.
    fields.Action("AddTypedFriend", [this] { WithTypedFriend(AddFriendToPhotonChatFriendList); });
    fields.Action("RemoveTypedFriend", [this] { WithTypedFriend(RemoveFriendFromPhotonChatFriendList); });
    // GetOnlineStatusOf starts a routine on this view, so it needs `this`, while the two friend
    // list changes are passed as plain functions.
    fields.Action("TypedFriendStatus", [this] { WithTypedFriend([this](const auto& id) { GetOnlineStatusOf(id); }); });
    fields.Action("PrintLayerStack", &DebugStuffView::PrintLayerStack);
    fields.Action("UnloadUnusedAssets", &DebugStuffView::UnloadUnusedAssets);
    fields.Action("ForceGC", &DebugStuffView::ForceGC);
    fields.Action("PlayMovie", &DebugStuffView::PlayMovie);
    fields.Action("DeleteCinematicPlayerPref", &DebugStuffView::DeleteCinematicPlayerPref);
    fields.Action("IsDisplayNameNull", &DebugStuffView::IsDisplayNameNull);
    fields.Action("SwitchStreamerMode", &DebugStuffView::SwitchStreamerMode);
}

void DebugStuffView::onShow() {
    if (userReportingObject_) userReportingObject_->SetActive(false);
    // Runs on each showing, so a stored streamer mode is applied again whenever the panel appears.
    CheckStreamerModeOnStart();
}

void DebugStuffView::onHide() {
    if (userReportingObject_) userReportingObject_->SetActive(false);
}

void DebugStuffView::OnStart() {
    buildText_->SetText(fmt::format("Version: {}", Version()));
    platformText_->SetText(PlatformLabel(Host::Current().GetPlatform()));
    FillQualityDropdown();
    Listen(togglePPButton_->onClick, &DebugStuffView::TogglePP);
    Listen(secretButton_->onClick, &DebugStuffView::SecretStuff);
    Listen(Events::Instance()->OnConnectedToPhotonRegion,
           [this](services::Region region) { regionText_->SetText(EnumName(region)); });
    qualityDebug_->SetActive(false);
    // Hides the parent, so whatever else sits under it disappears along with the text.
    activeLayersText_->GetNode().Parent()->SetActive(false);
    activeLayersText_->SetText(" ");
    if (!strip_) return;
    // The menu placement must be read before PlaceStrip first overwrites it, or there would be
    // nothing to return to after a match.
    menuAnchor_ = strip_->Rules().anchor;
    menuMargin_ = strip_->Rules().margin;
    // The listener below hears of later changes alone, so the current state of the HUD is asked
    // for once here.
    PlaceStrip(IsShown(Layer::InGameHUD));
    Listen(Events::Instance()->OnLayerChange, [this](Layer layer, UIAction action) {
        if (layer == Layer::InGameHUD && action != UIAction::None) PlaceStrip(action == UIAction::Show);
    });
}

// Needs strip_ to be set: OnStart returns before calling this or attaching the layer listener when
// there is none.
void DebugStuffView::PlaceStrip(bool inMatch) {
    strip_->SetAnchor(inMatch ? Anchor::Parse("bottom") : menuAnchor_);
    strip_->EditRules().margin = inMatch ? kMatchStripMargin : menuMargin_;
}

void DebugStuffView::FillQualityDropdown() {
    std::vector<std::string> names;
    names.reserve(RenderQuality::kLevels);
    for (int level = 0; level < RenderQuality::kLevels; ++level) {
        // Levels count from 0 but the names are taken one value higher, so level 0 shows the
        // enumerator whose value is 1.
        names.push_back(EnumName(static_cast<EGraphicsQuality>(level + 1)));
    }
    qualityDropdown_->SetOptions(std::move(names));
    Listen(qualityDropdown_->onValueChanged, &DebugStuffView::SetQuality);
    // The listener is already attached, so the value is set silently: a reported change would run
    // SetQuality and open the inspector.
    qualityDropdown_->SetValueSilently(AppState<RenderQuality>().Level());
}

// The chord is read here rather than through the bindings, so that no rebinding can take it away.
void DebugStuffView::Update() {
    // Either Alt and either Shift will do, but O must be newly pressed, so holding the chord does
    // not flip the mode on each update.
    if (IsHeld(Key::LeftAlt, Key::RightAlt) && IsHeld(Key::LeftShift, Key::RightShift) &&
        RawInput::Current().WasPressed(Key::O)) {
        SwitchStreamerMode();
    }
}

void DebugStuffView::SetQuality(int level) {
    RenderQuality& quality = AppState<RenderQuality>();
    quality.SetLevel(level);
    // Reads the level back from RenderQuality instead of reusing the argument, so the preset
    // follows the level actually in force.
    GraphicsQualityPreset::SetQuality(quality.Level());
    runtimeInspector_->GetNode().SetActive(true);
    runtimeInspector_->Inspect(quality.Pipeline(), quality.Pipeline().name);
}

void DebugStuffView::TogglePP() {
    for (const Ref<Camera>& camera : FindComponents<Camera>()) {
        // Cameras that draw into a target keep their setting. The others are flipped one by one,
        // so cameras that differed before still differ afterwards.
        if (!camera->target) camera->postProcessing = !camera->postProcessing;
    }
    // Volumes switched off by one press must be found again by the next, so the search covers all
    // of them.
    for (const Ref<PostProcessVolume>& volume : FindComponents<PostProcessVolume>(Among::All)) {
        volume->SetEnabled(!volume->Enabled());
    }
}

void DebugStuffView::ChangeRegion(services::Region region) {
    PhotonInitManager::Instance()->ChangeRegion(region);
}

void DebugStuffView::Disconnect() {
    // The realtime connection and the chat are separate, so each has to be closed.
    Realtime().Disconnect();
    PhotonChatManager::Instance()->Disconnect();
}

void DebugStuffView::AddFriendToPhotonChatFriendList(const std::string& userId) {
    PhotonChatManager::Instance()->AddFriends({userId});
}

void DebugStuffView::RemoveFriendFromPhotonChatFriendList(const std::string& userId) {
    PhotonChatManager::Instance()->RemoveFriends({userId});
}

void DebugStuffView::GetOnlineStatusOf(const std::string& userId) {
    StartRoutine(ReportOnlineStatus(userId));
}

// A missing field counts as an empty one. White space around the id is dropped, so " 42 " reaches
// the test as "42", and blank input logs a warning without running it.
void DebugStuffView::WithTypedFriend(const std::function<void(const std::string&)>& test) const {
    const std::string userId = friendIdField_ ? std::string(Trim(friendIdField_->Text())) : std::string();
    userId.empty() ? LogWarning("Type a user id first") : test(userId);
}

// Takes the id by value because the routine goes on after its caller has returned, when a
// reference could be dangling.
Routine DebugStuffView::ReportOnlineStatus(std::string userId) {
    Realtime().FindFriends({std::move(userId)});
    // The answer is not returned by the request, so the routine gives it a fixed time and then
    // logs the friends list as it stands.
    co_await Seconds(kSecondsForFriendAnswer);
    for (const services::FriendLocation& each : Realtime().Friends()) {
        LogInfo("{} is {}", each.userId, each.online ? "True" : "False");
    }
}

void DebugStuffView::PrintLayerStack() {
    for (const Layer layer : UIManager::Instance()->layerStack) LogInfo("{}", EnumName(layer));
}

void DebugStuffView::UnloadUnusedAssets() {
    AppState<RenderAssets>().UnloadUnused();
}

void DebugStuffView::ForceGC() {
#if defined(__GLIBC__)
    // On glibc this hands free heap memory back to the system, with 0 asking for no spare room at
    // the top of the heap. With other C libraries the method does nothing.
    malloc_trim(0);
#endif
}

void DebugStuffView::PlayMovie() {
    // The callback is empty because nothing here depends on how the playback went.
    StartRoutine(FullScreenVideoView::HandleCinematicTrailer({this, [](bool) {}}));
}

void DebugStuffView::DeleteCinematicPlayerPref() {
    Preferences::Current().Delete(kCinematicKey);
}

void DebugStuffView::IsDisplayNameNull() {
    LogInfo("{}", PlayFabManager::Instance()->Profile.PlayerNotRegistered() ? "DisplayName is null"
                                                                            : "DisplayName is not null");
}

// Counts taps on the secret button. With SecretOpenTaps at 5 and SecretCloseTaps at 8, the fifth
// tap opens the panels, the next two change nothing, and the eighth closes them and starts again
// from 0. The opening count must not exceed a positive closing count, or the reset would come
// before it is reached.
void DebugStuffView::SecretStuff() {
    ++counter_;
    if (counter_ == SecretOpenTaps) {
        ShowSecretPanels(true);
        const bool initialized = AppState<SocialNetwork>().IsInitialized();
        // The label is brought up to date at the opening tap and stays as it is while the panels
        // are open.
        facebookInitText_->SetText(initialized ? "Facebook Initialized" : "Facebook Not Initialized");
        facebookInitText_->color = initialized ? kGreen : kRed;
    } else if (counter_ >= SecretCloseTaps) {
        counter_ = 0;
        ShowSecretPanels(false);
    }
}

void DebugStuffView::ShowSecretPanels(bool shown) {
    qualityDebug_->SetActive(shown);
    profilerLayer_->SetActive(shown);
}

void DebugStuffView::SwitchStreamerMode() {
    // The stored preference decides the direction, not the present look of the groups.
    Preferences::Current().GetInt(kStreamerModeKey) != 0 ? DisableStreamerMode() : EnableStreamerMode();
}

void DebugStuffView::EnableStreamerMode() {
    // The groups are made transparent and stay active, so DisableStreamerMode has just to restore
    // their alpha.
    for (const Ref<CanvasGroup>& group : streamerModeCanvasGroups_) group->SetAlpha(0);
    DisableSounds();
    Preferences::Current().SetInt(kStreamerModeKey, 1);
}

void DebugStuffView::DisableStreamerMode() {
    for (const Ref<CanvasGroup>& group : streamerModeCanvasGroups_) group->SetAlpha(1);
    EnableSounds();
    Preferences::Current().SetInt(kStreamerModeKey, 0);
}

void DebugStuffView::CheckStreamerModeOnStart() {
    Preferences& preferences = Preferences::Current();
    if (!preferences.Has(kStreamerModeKey)) preferences.SetInt(kStreamerModeKey, 0);
    // A stored 0 changes nothing here: groups and sound keep the state they have.
    if (preferences.GetInt(kStreamerModeKey) != 0) EnableStreamerMode();
}

void DebugStuffView::DisableSounds() {
    // Changes the mixer and leaves the stored volume alone, which is what lets EnableSounds bring
    // back the player's own level.
    AppState<Mixer>().SetLevel(Mixer::GroupOf(kSfxVolumeKey), Mixer::kSilentDecibels);
}

void DebugStuffView::EnableSounds() {
    AppState<Mixer>().SetLevel(Mixer::GroupOf(kSfxVolumeKey), SfxDecibels());
}

}  // namespace fizzwick

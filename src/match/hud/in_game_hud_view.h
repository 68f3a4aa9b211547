#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/layers/view.h"
#include "simulation/state/entity_ref.h"

namespace fizzwick {

class Button;
class Camera;
class CanvasGroup;
class Label;
class LocalPlayerInGameView;
class PlayerIngameView;
class Widget;

namespace Simulation {
struct EventPlayerSwitchedAbility;
struct EventRoundFinished;
struct EventVuzoraVadDeceased;
struct VuzoraVad;
}  // namespace Simulation

/// One line of the kill feed. It removes itself.
class KilledPlayerInfo : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const std::string& name) const;

private:
    Ref<Label> nameText_;
    float timeToLive_ = 4;
};

/// Moves something held at the edge of a rectangle, `half` its size each way, along that edge until it is clear of
/// the widgets: to the nearer side of each that it lies over, as far as the rectangle goes.
Vec2 HoldClear(Vec2 held, const Rect& edge, Vec2 half, const std::vector<Rect>& widgets);

/// The screen over a running round: the clock, the counters and panels, the countdowns and their music, the way to the
/// zone's end, and a spectator's controls. Those are in in_game_hud_view_spectating.cpp.
class InGameHUDView : public View {
public:
    void Describe(Fields& fields) override;
    void onShow() override;
    void onHide() override;

    /// Starts the countdown and raises OnRoundStart.
    void TriggerRoundStart();

    /// For a client that only watches, and for a dead player who stays.
    void InitSpectator();

    void SetWaitForPlayers(bool state) const { waitforOtherPlayers_->SetActive(state); }

    /// The whole seconds that are left of the running round.
    static int GetTimetext();

private:
    void OnEnable() override;
    void LateUpdate() override;
    void OnGameStarted();
    void OnGameDestroyed();
    void OnRoundStarted();
    void OnSuddenDeathStarted();
    void OnRoundFinished(const Simulation::EventRoundFinished& e);
    void OnDeceased(const Simulation::EventVuzoraVadDeceased& e);
    void OnVuzoraVadReset();
    void OnPlayerSwitchedAbility(const Simulation::EventPlayerSwitchedAbility& e);
    void BindPanels();
    void UnbindPanels();
    void UpdateCounters() const;
    void AddToKillFeed(Simulation::EntityRefVuzoraVad man) const;
    void UpdateZoneIndicator() const;
    /// On the ground, where the way to the zone's end starts: the own robot while it lives, else the robot or bomb
    /// being watched, else the middle of the view.
    static Vec3 ZoneWayStart(const Simulation::VuzoraVad& own, const Camera& camera);
    /// Where the HUD's other widgets are shown, in the units of the indicators' container.
    std::vector<Rect> HudWidgetRects() const;
    void HideCountdowns() const;

    void ListenAsSpectator();
    void ReadToggleKeys();
    void OnToggleBottomInterfaceButtonClicked();
    void OnToggleHUDButtonClicked();
    void ShowContent(bool shown) const;
    void OnSpectateNextPlayerButtonClicked();
    void OnMainCameraButtonClicked();
    void StopFollowing(const Ref<Button>& clicked);
    bool IsFollowedInRoyale(Simulation::EntityRef man) const;
    Routine SpectateBomb(Simulation::EntityRef bomb);

    Ref<Node> killFeedParent_;
    Ref<KilledPlayerInfo> killedPlayerInfoPrefab_;
    Ref<Label> time_;
    Ref<Label> alivePlayer_;
    Ref<Label> killsText_;
    Ref<Node> infinityImage_;
    std::vector<Ref<PlayerIngameView>> playerViews_;
    Ref<LocalPlayerInGameView> localPlayerView_;
    Ref<Node> roundCountDown_;
    Ref<Node> waitforOtherPlayers_;
    Ref<Node> suddenDeathCountdown_;
    Ref<Node> spectatorButtons_;
    Ref<Node> emojiBar_;
    Ref<Widget> indicatorsContainer_;
    Ref<Widget> zoneEndPointIndicator_;
    Ref<Node> arrowImage_;
    Ref<Node> flagImage_;
    Ref<CanvasGroup> layerContentGroup_;
    Ref<Button> leaveButton_;
    Ref<Button> spectateNextPlayerButton_;
    Ref<Button> mainCameraButton_;
    Ref<Button> spectateNextButton_;
    Ref<Button> spectatePreviousButton_;
    Ref<Button> settingsButton_;
    Ref<Button> toggleBottomInterfaceButton_;
    Ref<Button> toggleHUDButton_;
    /// Brings the hidden HUD back. The hidden HUD takes no input, so without it a pad could not.
    Ref<Button> showHUDButton_;
    /// What the zone's indicator keeps free at the screen's edges.
    float borderWidth_ = 0;

    std::vector<Simulation::EntityRefVuzoraVad> allPlayers_;
    size_t currentSpectatedIndex_ = 0;
    std::optional<Simulation::EntityRef> currectSpectated_;
    bool isSpectator_ = false;
    bool becameSpectator_ = false;
    bool isTournamentMatch_ = false;
    bool wasSuddenDeath_ = false;
    bool autoSpectateNextPlayer_ = false;
    bool bottomElementsEnabled_ = false;
    RoutineHandle suddenDeathMusic_;
    RoutineHandle spectateBombCoroutine_;
};

}  // namespace fizzwick

/*
 * Keeps the match HUD in step with the simulation. Events drive the slower parts: OnGameStarted
 * records the robots, onShow binds the panels and picks what the mode needs, and OnGameDestroyed
 * clears up. LateUpdate polls the clock, the zone indicator and the toggle keys. The spectating
 * half of the class shares currectSpectated_, autoSpectateNextPlayer_ and isSpectator_ with this
 * half, so a death handled here can move the camera there. Robots are kept between frames as
 * entity references and looked up again in the current frame.
 */
#include "match/hud/in_game_hud_view.h"

#include "engine/host.h"
#include "engine/render.h"
#include "framework/framework.h"
#include "framework/net/room_properties.h"
#include "framework/sound/sound_manager.h"
#include "framework/util/epoch.h"
#include "match/cameras/camera_director_manager.h"
#include "match/cameras/camera_manager.h"
#include "match/hud/player_panels.h"
#include "match/hud/robot_info.h"
#include "match/hud/streamer_mode.h"
#include "match/session/entity_view.h"
#include "match/session/match_game.h"
#include "match/session/match_room.h"

namespace fizzwick {
namespace {

using Simulation::Frame;
using Simulation::VuzoraVad;

// How long the sudden-death music waits after its countdown has been shown.
constexpr float kSuddenDeathCountdownSeconds = 3;
/// The oldest entry goes first: when many robots fall at once in a battle royale, the list would run off the screen.
constexpr int kLongestKillFeed = 6;

void PlayMusic(std::string_view name, bool loop) {
    SoundManager::Instance()->Play(name, SoundManager::SoundType::Music, loop);
}

// Off and on again, so that a node still active from an earlier countdown is activated anew
// instead of staying as it is.
void Restart(const Ref<Node>& animated) {
    animated->SetActive(false);
    animated->SetActive(true);
}

}  // namespace

void KilledPlayerInfo::Describe(Fields& fields) {
    fields.Required("nameText", nameText_);
    fields.Optional("timeToLive", timeToLive_);
}

void KilledPlayerInfo::Init(const std::string& name) const {
    nameText_->SetText(name);
    // The delay counts from here, 4 unless the field is set otherwise, so a line removes itself
    // only once Init has been called.
    GetNode().Destroy(timeToLive_);
}

void InGameHUDView::Describe(Fields& fields) {
    fields.Required("killFeedParent", killFeedParent_);
    fields.Required("killedPlayerInfoPrefab", killedPlayerInfoPrefab_);
    fields.Required("time", time_);
    fields.Required("alivePlayer", alivePlayer_);
    fields.Required("killsText", killsText_);
    fields.Required("infinityImage", infinityImage_);
    fields.Required("playerViews", playerViews_);
    fields.Required("localPlayerView", localPlayerView_);
    fields.Required("roundCountDown", roundCountDown_);
    fields.Required("waitforOtherPlayers", waitforOtherPlayers_);
    fields.Required("SuddenDeathCountdown", suddenDeathCountdown_);
    fields.Required("spectatorButtons", spectatorButtons_);
    fields.Required("emojiBar", emojiBar_);
    fields.Required("indicatorsContainer", indicatorsContainer_);
    fields.Required("zoneEndPointIndicator", zoneEndPointIndicator_);
    fields.Required("arrowImage", arrowImage_);
    fields.Required("flagImage", flagImage_);
    fields.Required("layerContentGroup", layerContentGroup_);
    fields.Required("leaveButton", leaveButton_);
    fields.Required("spectateNextPlayerButton", spectateNextPlayerButton_);
    fields.Required("mainCameraButton", mainCameraButton_);
    fields.Required("spectateNextButton", spectateNextButton_);
    fields.Required("spectatePreviousButton", spectatePreviousButton_);
    fields.Required("settingsButton", settingsButton_);
    fields.Required("toggleBottomInterfaceButton", toggleBottomInterfaceButton_);
    fields.Required("toggleHUDButton", toggleHUDButton_);
    fields.Required("showHUDButton", showHUDButton_);
    // Without it the border is 0, and the indicator's centre may sit right on the container's
    // edge.
    fields.Optional("borderWidth", borderWidth_);
}

void InGameHUDView::OnEnable() {
    Events& events = *Events::Instance();
    Listen(events.OnRoundStart, &InGameHUDView::OnRoundStarted);
    Listen(events.OnMatchGameStarted, &InGameHUDView::OnGameStarted);
    Listen(events.OnMatchGameDestroyed, &InGameHUDView::OnGameDestroyed);
    // The notice stands from the end of the own scene's loading until all players' scenes are
    // loaded. OnGameDestroyed takes it down too, in case the game ends in between.
    Listen(events.OnMatchSceneLoadDone, [this] { SetWaitForPlayers(true); });
    Listen(events.OnAllPlayerScenesLoaded, [this] { SetWaitForPlayers(false); });
    Listen(SimulationEvent<Simulation::EventVuzoraVadDeceased>(), &InGameHUDView::OnDeceased);
    Listen(SimulationEvent<Simulation::EventVuzoraVadReset>(), &InGameHUDView::OnVuzoraVadReset);
    Listen(SimulationEvent<Simulation::EventSuddenDeathStarted>(), &InGameHUDView::OnSuddenDeathStarted);
    Listen(SimulationEvent<Simulation::EventRoundFinished>(), &InGameHUDView::OnRoundFinished);
    Listen(SimulationEvent<Simulation::EventPlayerSwitchedAbility>(), &InGameHUDView::OnPlayerSwitchedAbility);
    Listen(settingsButton_->onClick, [] { Events::Instance()->FireOnPauseGame(); });
    ListenAsSpectator();
}

void InGameHUDView::onShow() {
    if (!RunningGame()) return;
    const Frame& frame = CurrentFrame();
    // Set before BindPanels, which hands the flag to the panels so that they show everyone's
    // abilities to a spectator.
    isSpectator_ = IsReplayRunning() || RoomOfMatch().IsSpectator();
    isTournamentMatch_ = RoomProperties::IsInTournamentRoom();

    ShowContent(true);
    emojiBar_->SetActive(!Host::Current().IsMobile());
    indicatorsContainer_->SetActive(frame.IsBattleRoyale());
    // A round time of 120 shows the clock; 0 or less means no limit and shows the infinity sign in
    // its place.
    time_->SetActive(frame.RuntimeConfig().RoundTimeInSec > 0);
    infinityImage_->SetActive(frame.RuntimeConfig().RoundTimeInSec <= 0);

    // Not left to the robots' resets, since a player who joins late hears of none.
    UnbindPanels();
    // Has to follow the unbinding: a panel that still has a robot ignores Init and would keep the
    // old one.
    BindPanels();
    UpdateCounters();
    if (isSpectator_) InitSpectator();
}

void InGameHUDView::onHide() {
    HideCountdowns();
    // A start that is still pending would otherwise play the music after the HUD has gone.
    suddenDeathMusic_.Stop();
    spectatorButtons_->SetActive(false);
    toggleBottomInterfaceButton_->GetNode().Parent()->SetActive(false);
    AppState<StreamerMode>().OnMatchShown(false);
}

void InGameHUDView::HideCountdowns() const {
    roundCountDown_->SetActive(false);
    suddenDeathCountdown_->SetActive(false);
}

void InGameHUDView::LateUpdate() {
    if (!RunningGame()) return;
    time_->SetText(Epoch::SecondsToMinuteSecond(GetTimetext()));
    if (indicatorsContainer_->IsActiveAndEnabled()) UpdateZoneIndicator();
    ReadToggleKeys();
}

int InGameHUDView::GetTimetext() {
    // The cast drops the fraction, so 59.9 seconds read 59, and a timer that has run below zero
    // reads 0.
    return std::max(static_cast<int>(CurrentFrame().Global().RoundTimer.Time.AsFloat()), 0);
}

void InGameHUDView::OnGameStarted() {
    autoSpectateNextPlayer_ = false;
    currectSpectated_.reset();
    currentSpectatedIndex_ = 0;
    killFeedParent_->DestroyChildren();
    allPlayers_.clear();
    // Taken once per game, so the order for spectating stays fixed and currentSpectatedIndex_
    // keeps its meaning. The dead stay in the list and are skipped when a robot is chosen.
    for (const VuzoraVad& robot : CurrentFrame().GetAllVeriziVod()) allPlayers_.push_back(robot.EntityRef());
    AppState<StreamerMode>().OnMatchShown(true);
}

void InGameHUDView::OnGameDestroyed() {
    wasSuddenDeath_ = false;
    // A routine still waiting for its frame would point the camera at a bomb of the game that has
    // just ended.
    spectateBombCoroutine_.Stop();
    SetWaitForPlayers(false);
    UnbindPanels();
    if (IsShown(Layer::InGameHUD)) HideLayer(Layer::InGameHUD, 0);
}

void InGameHUDView::TriggerRoundStart() {
    Restart(roundCountDown_);
    Events::Instance()->FireOnRoundStart();
    // Reads and clears the flag in one step, so the normal music is put back once, in the first
    // round after a sudden death. If that sudden death ended the game, OnRoundFinished has cleared
    // the flag already.
    if (std::exchange(wasSuddenDeath_, false)) {
        PlayMusic(CurrentFrame().IsBattleRoyale() ? "Match_Groove_02_BR_PA" : "Match_Groove_02_NX02_PA", true);
    }
}

void InGameHUDView::OnRoundStarted() {
    // A player who died and watched is back in play. isSpectator_ is left alone, so a client that
    // only watches keeps its controls.
    becameSpectator_ = false;
    arrowImage_->SetActive(true);
    flagImage_->SetActive(false);
}

void InGameHUDView::OnSuddenDeathStarted() {
    wasSuddenDeath_ = true;
    SoundManager::Instance()->StopMusic();
    Restart(suddenDeathCountdown_);
    // Drops a start that is still pending, so that a repeated event cannot play the music twice.
    suddenDeathMusic_.Stop();
    suddenDeathMusic_ = After(kSuddenDeathCountdownSeconds, [] { PlayMusic("SuddenDeath_Groove_01_NX03_PA", true); });
}

void InGameHUDView::OnRoundFinished(const Simulation::EventRoundFinished& e) {
    HideCountdowns();
    // With nothing followed, a later death no longer moves the camera, even though
    // autoSpectateNextPlayer_ may still be set.
    currectSpectated_.reset();
    if (e.GameOver) wasSuddenDeath_ = false;
    SoundManager::Instance()->StopMusic();
    PlayMusic("SuddenDeath_Groove_01_NX02_PA_Outro", false);
}

void InGameHUDView::OnDeceased(const Simulation::EventVuzoraVadDeceased& e) {
    // Moves on only when the robot being watched dies: while robot 3 is followed, the death of
    // robot 5 leaves the camera where it is.
    if (autoSpectateNextPlayer_ && currectSpectated_ == Simulation::EntityRef(e.Man))
        OnSpectateNextPlayerButtonClicked();
    if (Events::Instance()->GetGameplayStatus() == GameplayStatus::BattleRoyale) AddToKillFeed(e.Man);
    UpdateCounters();
}

void InGameHUDView::AddToKillFeed(Simulation::EntityRefVuzoraVad man) const {
    const VuzoraVad* robot = CurrentFrame().GetVuzoraVad(man);
    if (!robot) return;
    Instantiate(killedPlayerInfoPrefab_, *killFeedParent_)->Init(NameOf(CurrentFrame(), *robot));
    // Each call adds one line, so taking one out is enough: a seventh makes the count 7, and child
    // 0 goes at once.
    if (killFeedParent_->ChildCount() > kLongestKillFeed) killFeedParent_->Child(0)->DestroyNow();
}

void InGameHUDView::UpdateCounters() const {
    const Frame& frame = CurrentFrame();
    int alive = 0;
    int all = 0;
    for (const VuzoraVad& robot : frame.GetAllVeriziVod()) {
        ++all;
        alive += !robot.Fields.Deceased;
    }
    // With ten robots of which three have died, this reads 7/10.
    alivePlayer_->SetText(fmt::format("{}/{}", alive, all));

    const VuzoraVad* own = LastLocalRobot(frame);
    killsText_->SetText(std::to_string(frame.Global().ScoreContainer.Data(own ? own->Player() : 0).KillCount));
}

void InGameHUDView::OnVuzoraVadReset() {
    localPlayerView_->Deactivate();
    // Nothing is unbound first: Init passes over panels that have a robot, so a reset only fills
    // those still free.
    BindPanels();
    UpdateCounters();
}

// A battle royale has far more robots than there are panels; its kill feed takes their place.
void InGameHUDView::BindPanels() {
    if (CurrentFrame().IsBattleRoyale()) return;
    auto panel = playerViews_.begin();
    for (const VuzoraVad& robot : CurrentFrame().GetAllVeriziVod()) {
        // Panels are filled in the frame's order of robots, and robots beyond the last panel go
        // without one.
        if (panel != playerViews_.end()) (*panel++)->Init(robot.EntityRef(), isSpectator_);
    }
}

void InGameHUDView::UnbindPanels() {
    for (const Ref<PlayerIngameView>& panel : playerViews_) panel->Deactivate();
}

void InGameHUDView::OnPlayerSwitchedAbility(const Simulation::EventPlayerSwitchedAbility& e) {
    if (localPlayerView_->Vuzoravad() == e.Man) localPlayerView_->ReInitialize();
    for (const Ref<PlayerIngameView>& panel : playerViews_) {
        if (panel->Vuzoravad() == e.Man) return panel->ReInitialize(isSpectator_);
    }
}

void InGameHUDView::UpdateZoneIndicator() const {
    const Frame& frame = CurrentFrame();
    const VuzoraVad* robot = RunningGame()->FirstLocalRobot();
    const Ref<Camera> camera = CameraManager::Instance()->GetActiveCamera();
    // Both are needed below: the robot as the start of the way, the camera to project the
    // endpoint. Without either the indicator is hidden rather than left at an old place.
    zoneEndPointIndicator_->SetActive(robot && camera);
    if (!robot || !camera) return;

    const Vec3 endPoint = ToWorld(frame.Bounds().ToWorld(frame.Global().BattleRoyale.Endpoint()));
    const Vec3 way = endPoint - ZoneWayStart(*robot, *camera);
    // World z is negated to become the container's y: a way of (0, 0, 5) gives the direction (0,
    // -1).
    const Vec2 direction = Normalized(Vec2(way.x, -way.z));
    const Vec2 screen = indicatorsContainer_->Size();

    // What lies behind the camera is projected to the wrong side.
    const Vec3 projected = camera->WorldToScreen(endPoint);
    // The substitute lies outside on purpose. In a container of 1920 by 1080 the direction (1, 0)
    // gives x = 960 + 1920 = 2880, which fails the test for being in sight and is then clamped to
    // the right edge.
    const Vec2 place =
        projected.z > 0 ? indicatorsContainer_->FromScreen(projected) : screen / 2.0f + direction * screen.x;
    const Vec2 low(borderWidth_);
    const Vec2 high = screen - borderWidth_;
    // Strict on both sides, so a point exactly on the border already counts as out of sight and
    // gets the arrow.
    const bool inSight = glm::all(glm::greaterThan(place, low)) && glm::all(glm::lessThan(place, high));

    flagImage_->SetActive(inSight);
    arrowImage_->SetActive(!inSight);
    // The flag stays upright, while the arrow turns with its direction: (0, 1) gives 90 degrees.
    const float angle = inSight ? 0 : glm::degrees(std::atan2(direction.y, direction.x));
    zoneEndPointIndicator_->GetNode().SetLocalRotation(FromEuler({0, 0, angle}));
    const Vec2 half = zoneEndPointIndicator_->Size() / 2.0f;
    // The flag marks the exact spot and must not be shifted. Only the arrow is clamped to the
    // border and then slid clear of other widgets.
    const Vec2 held = inSight ? place : HoldClear(glm::clamp(place, low, high), {low, high}, half, HudWidgetRects());
    // The place is a centre and the offset a corner: a centre of (100, 50) and a size of 40 by 40
    // give (80, 30).
    zoneEndPointIndicator_->offset = held - half;
}

// From the own robot while it lives, even while the camera follows its remote bomb. A dead robot's place says nothing
// to a player who watches another robot.
Vec3 InGameHUDView::ZoneWayStart(const VuzoraVad& own, const Camera& camera) {
    if (!own.Fields.Deceased) return ToWorld(own.Position());
    if (const Ref<Node> followed = CameraDirectorManager::FollowedNode()) return followed->Position();
    const Ray ray = camera.ScreenRay(camera.PixelRect().Center());
    // Follows the ray to the ground at y = 0: from a height of 10 with a direction.y of -0.5 that
    // is 20 along it. A ray that is level, nearly so or rising has no useful meeting point, so the
    // dead robot's place has to do.
    if (ray.direction.y < -1e-3f) return ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
    return ToWorld(own.Position());
}

std::vector<Rect> InGameHUDView::HudWidgetRects() const {
    std::vector<Rect> rects;
    for (const Ref<Node>& child : indicatorsContainer_->GetNode().Parent()->Children()) {
        const Ref<Widget> widget = child->Get<Widget>();
        // The container must be left out: the indicator lies inside it and could never get clear
        // of it.
        if (!widget || widget == indicatorsContainer_ || !child->ActiveInHierarchy()) continue;
        const Rect shown = widget->ScreenRect();
        // HoldClear widens each rectangle, so even an empty one would push the arrow aside for
        // nothing.
        if (!shown.IsEmpty()) {
            rects.push_back({indicatorsContainer_->FromScreen(shown.min), indicatorsContainer_->FromScreen(shown.max)});
        }
    }
    return rects;
}

Vec2 HoldClear(Vec2 held, const Rect& edge, Vec2 half, const std::vector<Rect>& widgets) {
    const Vec2 low = edge.min;
    const Vec2 high = edge.max;
    constexpr float kGap = 4;
    // One widget's way out may lead onto another's: a few rounds settle it.
    for (int round = 0; round < 4; ++round) {
        bool moved = false;
        for (const Rect& widget : widgets) {
            // Widened by half the held thing's size and the gap, so that the thing itself can be
            // treated as a point: a widget from 100 to 200 with a half of 20 keeps the centre out
            // of 76 to 224.
            const Rect kept{widget.min - half - kGap, widget.max + half + kGap};
            // A point on the rim counts as clear. The moves below end exactly there, so the same
            // widget does not catch it again.
            if (!glm::all(glm::greaterThan(held, kept.min)) || !glm::all(glm::lessThan(held, kept.max))) continue;
            // Along the edge that it is held at: sideways at the top and bottom, up or down at the sides.
            std::optional<Vec2> best;
            const auto consider = [&](Vec2 to) {
                // A way out beyond the edge is refused. If that leaves none, the point stays over
                // the widget.
                if (glm::any(glm::lessThan(to, low)) || glm::any(glm::greaterThan(to, high))) return;
                // The shorter way wins: between 76 and 224 a centre at 120 goes to 76, 44 away,
                // and not to 224, 104 away.
                if (!best || glm::distance(to, held) < glm::distance(*best, held)) best = to;
            };
            // In a corner both tests hold, and all four ways compete. A point away from the edges
            // meets neither test and is not moved, so callers clamp it first.
            if (held.y <= low.y || held.y >= high.y) {
                consider({kept.min.x, held.y});
                consider({kept.max.x, held.y});
            }
            if (held.x <= low.x || held.x >= high.x) {
                consider({held.x, kept.min.y});
                consider({held.x, kept.max.y});
            }
            if (best) {
                held = *best;
                moved = true;
            }
        }
        if (!moved) break;
    }
    return held;
}

}  // namespace fizzwick

/*
 * Shows local players what their abilities are doing: cooldowns and icons on the buttons, the hint
 * and progress at a pick-up, and a marker for the steering direction. Cooldowns, pick-ups and the
 * marker are read afresh from the current frame, while the button icons change only on a round's
 * start or a local player's switch. The helpers at the top find the robot on a pick-up and turn
 * its equip timer into a share.
 */
#include "match/hud/ability_widgets.h"

#include "framework/framework.h"
#include "framework/session/match_game.h"
#include "match/hud/robot_info.h"
#include "match/input/hot_key_manager.h"
#include "match/input/touch_controls.h"
#include "match/session/entity_view.h"

namespace fizzwick {
namespace {

using Simulation::Frame;
using Simulation::RuntimePlayer;
using Simulation::VuzoraVad;

// Goes through the local players and returns the first living robot whose cell lies at `place`, or
// null. Players without a robot are passed over.
const VuzoraVad* LocalRobotAt(const Frame& frame, Vec3 place) {
    for (const PlayerRef player : RunningGame()->LocalPlayers()) {
        const VuzoraVad* robot = frame.FindBomberOf(player);
        if (!robot || robot->Fields.Deceased) continue;
        const Vec3 cell = ToWorld(frame.Bounds().ToWorld(frame.PointOf(*robot)));
        // Only the place is rounded, so the match relies on cells lying at whole coordinates: a
        // pick-up at x 2.98 meets the cell at 3.
        if (cell.x == std::round(place.x) && cell.z == std::round(place.z)) return robot;
    }
    return nullptr;
}

/// None while the button has not been held for long enough to count as taking.
std::optional<float> EquipProgress(const Frame& frame, const VuzoraVad& robot) {
    const auto& rules = frame.RuntimeConfig().BattleRoyaleConfig;
    // With a threshold of 0.2 and an equip time of 1.2, a timer at 0.7 gives 0.5 of 1, which is
    // half. A timer at exactly 0.2 still gives none.
    const float held = (robot.Abilities.EquipTimer - rules.AbilityUseThreshold).AsFloat();
    const float whole = (rules.AbilityEquipTime - rules.AbilityUseThreshold).AsFloat();
    if (held <= 0) return std::nullopt;
    // An equip time no longer than the threshold leaves no span to divide by, so it counts as
    // complete.
    return whole > 0 ? held / whole : 1;
}

}  // namespace

void FillCooldown::Describe(Fields& fields) {
    fields.Required("loadout1Fill", loadout1Fill_);
    fields.Required("loadout2Fill", loadout2Fill_);
}

void FillCooldown::OnEnable() {
    // The flag holds from a round's start until its finish or the end of the match. Outside that
    // time Update leaves the fills as they are.
    Listen(Events::Instance()->OnRoundStart, [this] { initialize_ = true; });
    Listen(Events::Instance()->OnMatchGameDestroyed, [this] { initialize_ = false; });
    Listen(SimulationEvent<Simulation::EventRoundFinished>(), [this] { initialize_ = false; });
}

void FillCooldown::Update() {
    if (!initialize_ || !RunningGame()) return;
    const Frame& frame = CurrentFrame();
    const VuzoraVad* robot = LastLocalRobot(frame);
    const RuntimePlayer* record = robot ? frame.GetPlayerData(robot->Player()) : nullptr;
    if (!record) return;
    // When there is no value, the fill keeps what it showed last.
    if (const auto fill = CooldownFill(frame, robot->Abilities.A, *record, "FillCooldown")) loadout1Fill_->fill = *fill;
    if (const auto fill = CooldownFill(frame, robot->Abilities.B, *record, "FillCooldown")) loadout2Fill_->fill = *fill;
}

void ButtonIconsToAbilities::Describe(Fields& fields) {
    fields.Required("ability1", ability1_);
    fields.Required("ability2", ability2_);
}

void ButtonIconsToAbilities::OnEnable() {
    Listen(Events::Instance()->OnRoundStart, &ButtonIconsToAbilities::SetTouchButtonIcon);
    // The event may concern anyone's robot, so the icons are read again only for a local one.
    Listen(SimulationEvent<Simulation::EventPlayerSwitchedAbility>(), [this](const auto& e) {
        const VuzoraVad* robot = CurrentFrame().GetVuzoraVad(e.Man);
        if (robot && IsLocalPlayer(robot->Player())) SetTouchButtonIcon();
    });
}

void ButtonIconsToAbilities::SetTouchButtonIcon() const {
    const MatchGame* game = RunningGame();
    if (!game || game->LocalPlayers().empty()) return;
    // The icons belong to the first local player, even when another local player's switch led
    // here.
    const RuntimePlayer* record = game->Current().GetPlayerData(game->LocalPlayers().front());
    if (!record) return;
    ability1_->SetSprite(AbilityIcon(record->AbilityA));
    ability2_->SetSprite(AbilityIcon(record->AbilityB));
}

void AbilityItemView::Describe(Fields& fields) {
    fields.Required("collectInfoUi", collectInfoUi_);
    fields.Required("collectInfoContainer", collectInfoContainer_);
    fields.Required("collectImage", collectImage_);
    fields.Required("gamePadInfo", gamePadInfo_);
    fields.Required("gamePadLeftIcon", gamePadLeftIcon_);
    fields.Required("gamePadRightIcon", gamePadRightIcon_);
    fields.Required("mobileInfo", mobileInfo_);
}

// Only a robot on this pick-up shows its progress here: another one taking its own would show on every pick-up.
void AbilityItemView::Update() {
    const VuzoraVad* robot = RunningGame() ? LocalRobotAt(CurrentFrame(), GetNode().Position()) : nullptr;
    // Must come before the info is activated below: the hint is chosen once as it appears, and not
    // again while the robot stays.
    if (robot && !collectInfoUi_->ActiveSelf()) ChooseHint();
    collectInfoUi_->SetActive(robot != nullptr);
    if (!robot) return;

    const std::optional<float> progress = EquipProgress(CurrentFrame(), *robot);
    // The hint and the progress image take turns. Without progress the hint shows and the image's
    // value goes back to 0.
    SetUIState(!progress);
    collectImage_->value = progress.value_or(0);
}

void AbilityItemView::SetUIState(bool containerEnabled) const {
    collectInfoContainer_->SetActive(containerEnabled);
    collectImage_->SetActive(!containerEnabled);
}

void AbilityItemView::ChooseHint() const {
    const HotKeyPlatform platform = HotKeySystem::Instance()->currentHotKeyPlatform;
    const bool gamepad = platform == HotKeyPlatform::GenericController || platform == HotKeyPlatform::XBox;
    // Leaves both hints as they were last set.
    if (platform == HotKeyPlatform::TiltFive) return;
    // None passes this test and gets the mobile hint. Other platforms that are not gamepads are
    // logged and change nothing.
    if (!gamepad && platform != HotKeyPlatform::None) {
        return LogError("[AbilityItemView] Unhandled plattform: {}", EnumName(platform));
    }
    mobileInfo_->SetActive(!gamepad);
    gamePadInfo_->SetActive(gamepad);
    if (!gamepad) return;
    gamePadLeftIcon_->SetSprite(HotKeyManager::Instance()->GetHotKeySprite(HotKeyAction::LeftBumper));
    gamePadRightIcon_->SetSprite(HotKeyManager::Instance()->GetHotKeySprite(HotKeyAction::RightBumper));
}

void DirectionIndicator::Describe(Fields& fields) {
    fields.Required("marker", marker_);
}

void DirectionIndicator::LateUpdate() {
    constexpr float kReach = 0.6f;
    const Ref<EntityView> view = GetNode().FindInParents<EntityView>();
    const Ref<TouchControls> controls = TouchControls::Existing();
    const VuzoraVad* robot = view && RunningGame() ? CurrentFrame().GetVuzoraVad(view->RobotRef()) : nullptr;
    // The marker needs touch controls and a living robot of a local player; if one of these is
    // lacking, it is hidden and not moved.
    const bool steered = controls && robot && !robot->Fields.Deceased && IsLocalPlayer(robot->Player());
    marker_->SetActive(steered);
    if (!steered) return;
    const Vec2 stick = controls->Stick();
    // The offset is along the world's axes, so the robot's own turning does not swing the marker.
    // A stick at (1, 0) puts it 0.6 along x from the parent, and a centred one leaves it over the
    // parent, raised by 0.006.
    GetNode().SetPosition(GetNode().Parent()->Position() + kReach * Vec3(stick.x, 0.01f, stick.y));
}

}  // namespace fizzwick

/*
 * Shows robots' abilities on panels, and on the small ones names, scores and colours too.
 * RobotPanel holds what both kinds share: a reference to the robot, looked up again at each use,
 * and two slots, 0 for ability A and 1 for B. The cooldown rings are refreshed every frame, while
 * PlayerIngameView redoes its texts and colours only after an event or ReInitialize has set
 * stale_. A panel shows a robot once Init has bound it, and Deactivate frees it for another.
 */
#include "match/hud/player_panels.h"

#include "framework/config/config.h"
#include "framework/framework.h"
#include "match/hud/robot_info.h"
#include "match/hud/robot_widgets.h"
#include "match/session/match_game.h"
#include "match/session/match_room.h"

namespace fizzwick {
namespace {

using Simulation::RuntimePlayer;
using Simulation::VuzoraVad;

constexpr float kRemoteScale = 0.75f;
// Weakens the colour of panels that hide their abilities.
constexpr float kRemoteDimming = 0.8f;
constexpr Color kGrey{0.5f, 0.5f, 0.5f};

// Opacity fades along with the colour: at 0.5 an opaque white becomes a half-transparent mid grey.
Color Faded(Color color, float factor) {
    return (color * factor).WithAlpha(color.a * factor);
}

/// A robot that has no look yet is white unless it has a colour other than the first, and that greys when it dies.
Color PanelColor(const RuntimePlayer& record, bool deceased) {
    const std::optional<Color> color = BodyColorOf(record);
    // A robot with a look keeps its body colour even when it is dead.
    if (!record.CharacterConfig.empty()) return color.value_or(Color{});
    if (!color || record.Color == 0) return {};
    return deceased ? kGrey : *color;
}

}  // namespace

void RobotPanel::Bind(Simulation::EntityRefVuzoraVad man) {
    vuzoraVad_ = man;
    SetActive(true);
}

void RobotPanel::Deactivate() {
    // Hiding alone would not do: PlayerIngameView::Init refuses a panel that still has a robot.
    vuzoraVad_ = {};
    SetActive(false);
}

const VuzoraVad* RobotPanel::Robot() const {
    // Null without a running game, since there is then no frame to ask. Callers take null as
    // nothing to show.
    return RunningGame() ? CurrentFrame().GetVuzoraVad(vuzoraVad_) : nullptr;
}

void RobotPanel::ResetFills() const {
    for (const Slot& slot : slots_) slot.fill->fill = 1;
}

void RobotPanel::ShowIcons(const RuntimePlayer& record) const {
    slots_[0].icon->SetSprite(AbilityIcon(record.AbilityA));
    slots_[1].icon->SetSprite(AbilityIcon(record.AbilityB));
}

void RobotPanel::ShowFills(const VuzoraVad& robot, std::string_view caller) const {
    const Simulation::Frame& frame = CurrentFrame();
    const RuntimePlayer& record = RecordOf(frame, robot.Player());
    // When there is no fill to show, the ring keeps its last value. That is why ResetFills sets
    // both to full whenever a panel is initialised anew.
    if (const auto fill = CooldownFill(frame, robot.Abilities.A, record, caller)) slots_[0].fill->fill = *fill;
    if (const auto fill = CooldownFill(frame, robot.Abilities.B, record, caller)) slots_[1].fill->fill = *fill;
}

void PlayerIngameView::Describe(Fields& fields) {
    fields.Needs<Widget>();
    fields.Required("loadout", loadout_);
    fields.Required("loadout1Image", slotImages_[0]);
    fields.Required("loadout2Image", slotImages_[1]);
    fields.Required("loadout1Fill", slots_[0].fill);
    fields.Required("loadout2Fill", slots_[1].fill);
    fields.Required("loadout1Icon", slots_[0].icon);
    fields.Required("loadout2Icon", slots_[1].icon);
    fields.Required("nameImage", nameImage_);
    fields.Required("dead", dead_);
    fields.Optional("nameText", nameText_);
    fields.Required("playerNameText", playerNameText_);
    fields.Required("killsText", killsText_);
    fields.Required("crowns", crowns_);
    fields.Required("playerPicture", playerPicture_);
}

void PlayerIngameView::OnEnable() {
    // Events only mark the panel. LateUpdate redoes it once, however many arrive in a frame, and
    // reads the state after they have been handled.
    Listen(SimulationEvent<Simulation::EventVuzoraVadDeceased>(), [this] { stale_ = true; });
    Listen(SimulationEvent<Simulation::EventVuzoraVadReset>(), [this] { stale_ = true; });
    Listen(SimulationEvent<Simulation::EventBotColorsInitialzed>(), [this] { stale_ = true; });
}

void PlayerIngameView::Init(Simulation::EntityRefVuzoraVad man, bool alwaysShowAbilities) {
    // The HUD calls this again on each robot reset, and a panel that is already bound has to keep
    // its robot.
    if (!Vuzoravad().IsNone()) return;
    Bind(man);
    ReInitialize(alwaysShowAbilities);

    const VuzoraVad* robot = Robot();
    const bool own = robot && IsLocalPlayer(robot->Player()) && !RoomOfMatch().IsSpectator();
    GetNode().SetLocalScale(Vec3(own ? 1 : kRemoteScale));
    // Each other player's panel moves to the front, which leaves the own one last: binding A, the
    // own robot and B in turn gives B, A, own.
    if (!own) GetNode().SetSiblingIndex(0);
}

void PlayerIngameView::ReInitialize(bool alwaysShowAbilities) {
    alwaysShowAbilities_ = alwaysShowAbilities;
    stale_ = true;
    ResetFills();
}

void PlayerIngameView::LateUpdate() {
    const VuzoraVad* robot = Robot();
    if (!robot) return;
    if (std::exchange(stale_, false)) UpdateColorAndTexts(*robot);
    // Without a valid player there is no record to take the abilities from.
    if (robot->Player().IsValid()) ShowFills(*robot, "PlayerIngameView");
}

void PlayerIngameView::UpdateColorAndTexts(const VuzoraVad& robot) {
    if (!robot.Player().IsValid()) return LogError("playerref is strange/wrong");
    const Simulation::Frame& frame = CurrentFrame();
    const RuntimePlayer& record = RecordOf(frame, robot.Player());
    const Simulation::PlayerScore& score = frame.Global().ScoreContainer.Data(robot.Player());
    const bool showsAbilities = alwaysShowAbilities_ || IsLocalPlayer(robot.Player());

    dead_->SetActive(robot.Fields.Deceased);
    loadout_->SetActive(showsAbilities);
    ShowNames(robot, record);
    killsText_->SetText(std::to_string(score.KillCount));
    crowns_->Show(score.WinCount, frame.RuntimeConfig().WinsRequired);
    playerPicture_->Show(record.CharacterConfig);
    ShowColor(Faded(PanelColor(record, robot.Fields.Deceased), showsAbilities ? 1 : kRemoteDimming));
    ShowIcons(record);

    // The layout knows nothing of the scale.
    Widget& widget = *Get<Widget>();
    // A panel 100 high at a scale of 0.75 covers only 75, so a bottom margin of -25 closes the
    // gap. At the own panel's scale of 1 the margin is 0.
    const float spare = widget.Size().y * (1 - GetNode().LocalScale().y);
    widget.EditRules().margin.bottom = -spare;
}

void PlayerIngameView::ShowNames(const VuzoraVad& robot, const RuntimePlayer& record) const {
    if (nameText_) nameText_->SetText(record.BotName);
    // Bots share this placeholder, so the shown name is looked up by the robot's own index.
    if (record.BotName == "Bot") {
        playerNameText_->SetText(Config::Instance()->GetRandomBotNameById(robot.Fields.botNameIndex));
    } else {
        // Cuts off whatever follows the prefix: "Guest1234" reads "Guest". The optional nameText_
        // above keeps the full name.
        playerNameText_->SetText(record.BotName.starts_with("Guest") ? "Guest" : record.BotName);
    }
}

void PlayerIngameView::ShowColor(Color color) const {
    nameImage_->color = color;
    for (const Slot& slot : slots_) slot.fill->color = color;
    // Half as strong as the rings, so that the two can be told apart.
    for (const Ref<Image>& image : slotImages_) image->color = Faded(color, 0.5f);
}

void LocalPlayerInGameView::Describe(Fields& fields) {
    fields.Required("loadOut1Fill", slots_[0].fill);
    fields.Required("loadOut2Fill", slots_[1].fill);
    fields.Required("loadOut1Icon", slots_[0].icon);
    fields.Required("loadOut2Icon", slots_[1].icon);
    fields.Required("bombButtonActive", bombButtonActive_);
}

void LocalPlayerInGameView::Init(Simulation::EntityRefVuzoraVad vuzoraVad) {
    // Unlike a PlayerIngameView, this panel takes a new robot even while it still has one.
    Bind(vuzoraVad);
    ReInitialize();
}

void LocalPlayerInGameView::ReInitialize() const {
    ResetFills();
    if (const VuzoraVad* robot = Robot()) ShowIcons(RecordOf(CurrentFrame(), robot->Player()));
}

void LocalPlayerInGameView::Update() {
    const VuzoraVad* robot = Robot();
    if (!robot) return;
    // This also drops the reference, so the panel stays down until Init binds it again.
    if (robot->Fields.Deceased) return Deactivate();
    ShowFills(*robot, "LocalPlayerInGameView");
    // Lit while another bomb may be laid: with a maximum of 3 it goes out at the third active
    // bomb.
    bombButtonActive_->SetActive(robot->Fields.BombsActive < robot->Fields.MaxBombs);
}

}  // namespace fizzwick

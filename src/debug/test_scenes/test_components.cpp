/*
 * Small components that work apart from each other, each on its own object. Some act on a button's
 * action or a key, others on a lifecycle call such as OnStart, OnDisable or LateUpdate. What they
 * find goes to the log, to a label or into a field to be looked at. The bot's state machine takes
 * the longest path: a routine waits, Init copies the data from the running match, and the
 * accessors read that copy.
 */
#include "debug/test_scenes/test_components.h"

#include "backend/player_data_gatherer.h"
#include "debug/social_network.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/session/match_game.h"
#include "lockstep/hfsm.h"
#include "match/session/entity_view.h"
#include "tournaments/kit/service.h"

namespace fizzwick {
namespace {

constexpr float kSecondsBeforeCopy = 6;

// Searches depth first, a child before what lies below it and all of that before the next sibling,
// so of two nodes with one name the first on this path wins. The starting node itself is not
// compared; null means no match.
Node* FirstNamed(const Node& below, std::string_view name) {
    for (const auto& child : below.RawChildren()) {
        if (child->Name() == name) return child.get();
        if (Node* found = FirstNamed(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void PlayerGathererTester::Describe(Fields& fields) {
    fields.Optional("PlayerIds", PlayerIds);
    fields.Action("TestPlayerDataGatherer", [this] { TestPlayerDataGatherer(); });
}

// The points are logged, as there is no inspector here to look at them in.
bool PlayerGathererTester::TestPlayerDataGatherer() {
    StartRoutine(PlayerDataGatherer::GetRanks(
        PlayerIds, {this, [](const std::vector<int>& others, int own) {
                        const std::string points = fmt::format("{}", fmt::join(others, ", "));
                        LogInfo("[TESTING] ranking points of the others: {}; own: {}", points, own);
                    }}));
    // True says only that the routine was started; the points reach the log when the callback
    // runs.
    return true;
}

// An error rather than an exception, which would stop whoever disabled it. Going with its scene, or with the game, is
// no switching off.
void DisableCheck::OnDisable() {
    if (App::Current().IsShuttingDown()) return;
    // The object may be disabled by its own flag or by an inactive node at any height, so the walk
    // goes up to the root and stops at the first one switched off. If all are still active, it is
    // going with its scene and nothing is logged.
    bool switchedOff = !Enabled();
    for (const Node* node = &GetNode(); node && !switchedOff; node = node->RawParent()) {
        switchedOff = !node->ActiveSelf();
    }
    if (switchedOff) LogError("{} was disabled from:\n{}", GetNode().Path(), CurrentStackTrace());
}

void FSMDebugger::OnStart() {
    root_ = Get<EntityView>();
}

void TournamentNameTest::Describe(Fields& fields) {
    fields.Required("inputField", inputField_);
    fields.Optional("TournamentName", TournamentName);
    fields.Action("StartGame", &TournamentNameTest::StartGame);
}

void TournamentNameTest::OnCreate() {
    SceneSingleton::OnCreate();
    // The node must survive the load in StartGame, or the name stored there would go with the test
    // scene.
    Scenes::Instance().KeepAcrossScenes(GetNode());
}

// The menu scene stands in for the first of the build: in this game that is the tutorial's film.
void TournamentNameTest::StartGame() {
    TournamentName = inputField_->Text();
    Scenes::Instance().Load("Menu");
}

void OpenFacebookSdkTest::Describe(Fields& fields) {
    fields.Action("OpenFacebookTestScene", &OpenFacebookSdkTest::OpenFacebookTestScene);
}

void OpenFacebookSdkTest::OpenFacebookTestScene() {
    Scenes::Instance().Load(SocialNetwork::kExampleScene);
}

void SpindrelName::Describe(Fields& fields) {
    fields.Needs<Label>();
}

void SpindrelName::LateUpdate() {
    // Looked up once and then kept. The text is set anew each time, so a sign-out clears the nick.
    if (!label_) label_ = Get<Label>();
    const services::SpindrelManager& spindrel = Spindrel();
    label_->SetText(spindrel.IsUserLoggedIn() ? spindrel.Client.User.UserNick : "");
}

Simulation::EntityRef HFSMDebugComponent::EntityRef() const {
    return _prefabRoot ? _prefabRoot->GetEntityRef() : Simulation::EntityRef{};
}

std::string HFSMDebugComponent::HFSMGuid() const {
    const MatchGame* game = RunningGame();
    // The copied data holds only a reference to the root, which is looked up in the assets of the
    // match now running. Without a match, or with a root its assets lack, the result is empty.
    const lockstep::HFSMRoot* root = game ? game->Current().Assets().Find(_hfsmData.Root) : nullptr;
    return root ? root->Guid : "";
}

void HFSMDebugComponent::OnStart() {
    StartRoutine(InitLater());
}

// Init is tried once after the wait. If no match runs by then, it returns without a word and the
// data stays empty until Init is called again.
Routine HFSMDebugComponent::InitLater() {
    co_await Seconds(kSecondsBeforeCopy);
    Init();
    co_await NextFrame();
}

void HFSMDebugComponent::Init() {
    const MatchGame* game = RunningGame();
    if (!game) return;
    // Set before the robot is looked up, so EntityRef answers even for an entity without a state
    // machine.
    _prefabRoot = Get<EntityView>();
    if (!_prefabRoot) return LogWarning("{} is on no entity", GetNode().Path());
    // Only robots think; a bomb has no machine.
    const Simulation::VuzoraVad* robot = game->Current().GetVuzoraVad(_prefabRoot->RobotRef());
    if (!robot) return LogWarning("{} has no state machine", GetNode().Path());
    // A copy of this moment: it does not follow the bot's later changes until Init runs again.
    _hfsmData = robot->Fields.HFSMAgent;
}

void SkinnedMeshUpdater::Describe(Fields& fields) {
    fields.Required("original", original_);
    fields.Action("Swap", &SkinnedMeshUpdater::Swap);
}

void SkinnedMeshUpdater::Update() {
    if (RawInput::Current().WasPressed(Key::Space)) Swap();
}

void SkinnedMeshUpdater::Swap() {
    Ref<SkinnedMeshRenderer> renderer;
    // Goes child by child and stops at the first renderer found, inactive ones included; one on
    // this very node is not considered.
    for (const Ref<Node>& child : GetNode().Children()) {
        renderer = child->FindInChildren<SkinnedMeshRenderer>(Among::All);
        if (renderer) break;
    }
    if (!renderer) return LogWarning("{} has no skinned mesh below it", GetNode().Path());
    renderer->mesh = original_->mesh;
    std::vector<Ref<Node>> bones;
    // A mesh refers to its bones by index, so the list must keep the order of boneNames. A name
    // not found below this node adds an empty reference rather than being skipped, which would
    // shift every later bone.
    for (const std::string& name : original_->mesh->boneNames) bones.emplace_back(FirstNamed(GetNode(), name));
    renderer->bones = std::move(bones);
}

}  // namespace fizzwick

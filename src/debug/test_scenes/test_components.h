#pragma once

// Small components that developers put on objects of test scenes, to look at something or to try it.

#include <span>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "framework/core/singleton.h"
#include "lockstep/hfsm_data.h"
#include "simulation/state/entity_ref.h"

namespace fizzwick {

class EntityView;
class InputField;
class Label;
class SkinnedMeshRenderer;

/// Gathers the ranking points of two players, as a ranked match does, and offers the comparisons that its checks use.
class PlayerGathererTester : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts the gathering on this component; the points are only logged.
    bool TestPlayerDataGatherer();

    /// Whether each element of `expected` equals the one at its index in `actual`. An `actual` too short to hold them
    /// all differs.
    template <class T>
    static bool CompareArray(std::span<const T> expected, std::span<const T> actual) {
        if (actual.size() < expected.size()) return false;
        return std::equal(expected.begin(), expected.end(), actual.begin());
    }

    /// The two players whose points are gathered: backend ids.
    std::vector<std::string> PlayerIds;
};

/// Logs who switched its object off, with the stack.
class DisableCheck : public Component {
private:
    void OnDisable() override;
};

/// Remembers the entity view on its object, for a debugger to look at.
class FSMDebugger : public Component {
private:
    void OnStart() override;

    Ref<EntityView> root_;
};

/// A place for a breakpoint: it is called whenever its object is enabled.
class OnEnableDebug : public Component {
private:
    void OnEnable() override {}
};

/// Starts the game with a tournament name typed in a test scene, and stays across the scene loads.
class TournamentNameTest : public SceneSingleton<TournamentNameTest> {
public:
    void Describe(Fields& fields) override;

    void StartGame();

    std::string TournamentName;

private:
    void OnCreate() override;

    Ref<InputField> inputField_;
};

/// Opens the social network's example scene.
class OpenFacebookSdkTest : public Component {
public:
    void Describe(Fields& fields) override;

    static void OpenFacebookTestScene();
};

/// Shows the nick of the player signed in to the tournament service on its label, and nothing without one.
class SpindrelName : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;

    Ref<Label> label_;
};

/// Copies the state machine of the bot on its object out of the running match, six seconds after it starts, so that a
/// developer can look at it.
class HFSMDebugComponent : public Component {
public:
    /// No entity without a view.
    Simulation::EntityRef EntityRef() const;
    /// Empty without a machine.
    std::string HFSMGuid() const;

    void Init();

    const lockstep::HFSMData& Data() const { return _hfsmData; }

private:
    void OnStart() override;
    Routine InitLater();

    Ref<EntityView> _prefabRoot;
    lockstep::HFSMData _hfsmData;
};

/// Space gives the first skinned mesh below it the mesh of `original`, with the bones of the same names below it.
class SkinnedMeshUpdater : public Component {
public:
    void Describe(Fields& fields) override;

    /// The swap that Space makes.
    void Swap();

private:
    void Update() override;

    Ref<SkinnedMeshRenderer> original_;
};

}  // namespace fizzwick

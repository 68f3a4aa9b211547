#include "match/match_fixture.h"

namespace fizzwick {
namespace {

using Simulation::EventTutorialPhaseFinished;

struct Tutorial : MatchFixture {
    Tutorial() {
        game.SignIn();
        game.Click("Apply");
        game.Click("ModeButton");
        game.Click("Mode/Container/Tutorial");
    }

    /// A key and a number of cells for each leg: "D4 W2".
    void Walk(std::string_view route) {
        for (const std::string_view leg : SplitWords(route)) {
            const Vec3 from = ToWorld(Robot().Position());
            const auto arrived = [&] {
                return glm::distance(from, ToWorld(Robot().Position())) > static_cast<float>(leg[1] - '0') - 0.04f ||
                       CurrentFrame().BlockPlayerInput();
            };
            const Key key = ParseEnum<Key>(leg.substr(0, 1)).value();
            game.GetHost().Post(KeyChanged{key, true});
            EXPECT_TRUE(game.RunUntil(arrived, 5)) << leg << " of " << route;
            game.GetHost().Post(KeyChanged{key, false});
            game.Frame();
        }
    }

    void Bomb(std::string_view retreat) {
        game.Run(0.2);
        game.PressKey(Key::Space, 0.1);
        Walk(retreat);
        game.Run(3.5);
    }

    void Finish(std::string_view button) {
        game.Expect("Well done!");
        game.Click(button);
    }

    /// Of a phase whose rules are tested with the simulation.
    static void Pass(int phase) { SimulationEvent<EventTutorialPhaseFinished>().Raise({{}, phase}); }
};

TEST_F(Tutorial, ItsLessonsLeadIntoTheLobby) {
    game.AwaitRound();
    game.Expect("Get moving");
    Walk("D4 W6 D4 S6 A2 W3");
    Finish("\"Next\"");

    game.AwaitRound();
    game.Expect("Drop a bomb");
    Bomb("");
    game.Expect("Ouch!");
    // Back on its start, the robot breaks crates and takes what they leave.
    game.Run(1);
    Walk("W2");
    Bomb("S1 A1");
    Walk("D1 W2");
    Walk("S2 D1");
    Bomb("A1 W1");
    Walk("S1 D2");
    Walk("A3");
    Bomb("D1 W1");
    Walk("S1 A2");
    Finish("\"Next\"");

    // With two local players the rules report this phase twice.
    game.AwaitRound();
    Pass(2);
    Pass(2);
    Finish("\"Again\"");
    game.AwaitRound();
    game.Expect("A rival");
    Pass(2);
    Finish("\"Next\"");

    game.AwaitRound();
    Walk("D2");
    Bomb("A2");
    Walk("D3");
    game.PressKey(Key::U, 1);
    Walk("D2");
    game.Run(8);
    game.PressKey(Key::U, 0.1);
    Finish("\"Play\"");

    game.Wait("Lobby");
    EXPECT_FALSE(game.IsShown("InteractableTutorial"));
    EXPECT_EQ(Config::Instance()->CurrentGameMode(), Config::Instance()->DefaultGameMode);
    EXPECT_EQ(Config::Instance()->TutorialPhase, 0);
}

TEST_F(Tutorial, LeavingItEarlyRestoresTheDefaultMode) {
    game.AwaitRound();
    game.PressKey(Key::Escape, 0.1);
    game.Click("Box/LeaveButton");

    game.Wait("Main");
    game.Run(1);
    game.ExpectAbsent("Get moving");
    EXPECT_FALSE(game.IsShown("TouchControls"));
    EXPECT_EQ(UIManager::Instance()->ActiveEnvironment, GameEnvironment::PlayerMenu);
    EXPECT_EQ(Config::Instance()->CurrentGameMode(), Config::Instance()->DefaultGameMode);
}

}  // namespace
}  // namespace fizzwick

/*
 * Plays the tutorial through its user interface, partly along fixed routes and partly with a small
 * bot that fights the rival. The fixture signs in and picks the tutorial mode, after which the
 * tests wait for each round, act, and press the button that leads on. For the bot, AddFlame
 * predicts which cells a bomb reaches and WayTo searches the grid for a path, while Step and
 * Follow turn that path into key presses. It plans on the current frame and plans again after
 * every move, because the board and the rival change meanwhile.
 */
#include "match/match_fixture.h"

namespace fizzwick {
namespace {

using Simulation::CellContent;
using Simulation::EventTutorialPhaseFinished;
using Simulation::Point;

using Cells = std::set<std::pair<int, int>>;

// A pair has a built-in ordering, which is what lets the std::set and std::map here hold cells.
Cells::value_type CellKey(Point point) {
    return {point.X, point.Y};
}

// Pickups, spawns and waypoints count as floor because a robot can enter them. A cell outside the
// grid comes back invalid and is not floor, which keeps the searches inside the board.
bool IsFloor(const Simulation::Frame& f, Point point) {
    const Simulation::CellData cell = f.GetCell(point);
    if (!cell.IsValid()) return false;
    switch (cell.Content) {
        case CellContent::None:
        case CellContent::PowerUp:
        case CellContent::Ability:
        case CellContent::PlayerSpawn:
        case CellContent::Waypoint: return true;
        default: return false;
    }
}

/// The cells that a bomb's flame reaches: up to `reach` each way, stopped by the first block.
void AddFlame(const Simulation::Frame& f, Point bomb, int reach, Cells& cells) {
    cells.insert(CellKey(bomb));
    for (const Point step : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
        // Each step changes one axis, so one of the two differences is zero and the absolute sum
        // is the distance. With a reach of 2 and the step {-1, 0} the sums are -1, -2 and -3, and
        // the third ends the loop.
        for (Point at = bomb + step; std::abs((at - bomb).X + (at - bomb).Y) <= reach; at = at + step) {
            const Simulation::CellData cell = f.GetCell(at);
            // A fixed block stops the flame before it is recorded, whereas any other obstacle,
            // such as a crate, is recorded first and then stops it below.
            if (!cell.IsValid() || cell.Content == CellContent::FixedBlock) break;
            cells.insert(CellKey(at));
            if (!IsFloor(f, at)) break;
        }
    }
}

Cells Flames(const Simulation::Frame& f) {
    Cells cells;
    for (const Simulation::Bomb& bomb : f.GetAllBombs()) AddFlame(f, f.PointOf(bomb), bomb.Fields.Power, cells);
    return cells;
}

/// A shortest way over the floor, and through crates when `throughCrates`, to a cell that `goal` takes; its first
/// cell is `from`. Empty when there is none.
std::vector<Point> WayTo(const Simulation::Frame& f, Point from, const std::function<bool(Point)>& goal,
                         bool throughCrates) {
    // Serves both as the set of visited cells and as the links back. The start is entered as its
    // own predecessor, so the search never returns to it.
    std::map<Cells::value_type, Point> cameFrom{{CellKey(from), from}};
    std::deque<Point> open{from};
    // Breadth first: cells leave the queue in order of their distance, so the first one that
    // satisfies the goal ends a shortest way.
    while (!open.empty()) {
        const Point at = open.front();
        open.pop_front();
        // The start is tested too, so a start that already satisfies the goal gives a way of one
        // cell. The start itself need not be floor.
        if (goal(at)) {
            std::vector<Point> way{at};
            while (way.back() != from) way.push_back(cameFrom.at(CellKey(way.back())));
            // The links lead from the goal back to the start, so the list is reversed on return.
            return {way.rbegin(), way.rend()};
        }
        for (const Point step : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
            const Point next = at + step;
            const bool crate = f.GetCell(next).Content == CellContent::DestructibleBlock;
            if ((!IsFloor(f, next) && !(throughCrates && crate)) || cameFrom.contains(CellKey(next))) continue;
            cameFrom.emplace(CellKey(next), at);
            open.push_back(next);
        }
    }
    return {};
}

struct Tutorial : MatchFixture {
    Tutorial() {
        game.SignIn();
        game.Click("Apply");
        game.Click("ModeButton");
        game.Click("Mode/Container/Tutorial");
    }

    /// A key and a number of cells for each leg: "D4 W2".
    void Walk(std::string_view route) {
        // The distance is a single digit, so a leg covers at most nine cells. "D4" holds D until
        // the robot is more than 3.96 from where the leg began, or until the game blocks input, as
        // it may when a phase ends. The key is released before the next leg starts.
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

    // The retreat is walked at once, then the wait lets the bomb go off. An empty retreat leaves
    // the robot standing on its own bomb.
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

    // Null while no computer player is alive. The pointer refers into the current frame, so it is
    // fetched again for each move and not kept while the game runs.
    static const Simulation::VuzoraVad* Rival() {
        for (const Simulation::VuzoraVad& man : CurrentFrame().GetAllVeriziVod()) {
            if (man.Fields.isAI && !man.Fields.Deceased) return &man;
        }
        return nullptr;
    }

    static Point Here() { return CurrentFrame().PointOf(Robot()); }

    /// One cell on, by the key of that direction.
    void Step(Point to) {
        // Expects a neighbouring cell, since only one key is pressed. From (3, 5) to (2, 5) the
        // difference is (-1, 0), which picks A.
        const Point way = to - Here();
        const Key key = way.X > 0 ? Key::D : way.X < 0 ? Key::A : way.Y > 0 ? Key::W : Key::S;
        const Vec3 target = ToWorld(CurrentFrame().Bounds().ToWorld(to));
        game.GetHost().Post(KeyChanged{key, true});
        // The result is not checked: a step that is blocked ends after one second, and the caller
        // plans anew from wherever the robot stands.
        game.RunUntil([&] { return glm::distance(target, ToWorld(Robot().Position())) < 0.08f; }, 1);
        game.GetHost().Post(KeyChanged{key, false});
        game.Frame();
    }

    void Follow(const std::vector<Point>& way) {
        // Starts at 1 because the first cell of a way is the one the robot already stands on. An
        // empty way moves nothing.
        for (size_t next = 1; next < way.size(); ++next) Step(way[next]);
    }

    /// Drops a bomb where the robot stands, if some floor is out of its flame, and goes there.
    void BombAndHide() {
        // The planned bomb is added to those already lying on the board before it is dropped, so a
        // way out is known before the key is pressed.
        Cells flames = Flames(CurrentFrame());
        AddFlame(CurrentFrame(), Here(), Robot().Fields.BombReach, flames);
        // Only the last cell has to be out of the flames; the way there may cross them.
        const std::vector<Point> hide =
            WayTo(CurrentFrame(), Here(), [&](Point at) { return !flames.contains(CellKey(at)); }, false);
        if (hide.empty()) return;
        game.PressKey(Key::Space, 0.1);
        Follow(hide);
        game.RunUntil([] { return CurrentFrame().GetAllBombs().begin() == CurrentFrame().GetAllBombs().end(); }, 5);
    }

    /// As a player would: towards the rival, bombing the crates on the way, and a bomb once the rival stands within
    /// the flame's reach.
    void BeatTheRival() {
        const auto won = [&] { return game.Shows("Well done!"); };
        // The limit of 200 moves ends a fight that is never won, and the caller's wait for the
        // message then reports it.
        for (int move = 0; move < 200 && !won(); ++move) {
            const Simulation::VuzoraVad* rival = Rival();
            if (!rival || CurrentFrame().BlockPlayerInput()) {
                game.Run(0.2);
                continue;
            }
            const Point target = CurrentFrame().PointOf(*rival);
            Cells flame;
            AddFlame(CurrentFrame(), Here(), Robot().Fields.BombReach, flame);
            if (flame.contains(CellKey(target))) {
                BombAndHide();
                continue;
            }
            const auto atRival = [&](Point at) { return at == target; };
            std::vector<Point> way = WayTo(CurrentFrame(), Here(), atRival, false);
            // A way of one cell means the robot shares the rival's cell, so there is no step to
            // take. Otherwise just one step is taken, since the rival may have moved by the next.
            if (way.size() > 1) {
                Step(way[1]);
                continue;
            }
            way = WayTo(CurrentFrame(), Here(), atRival, true);
            const auto crate = std::ranges::find_if(way, [](Point at) { return !IsFloor(CurrentFrame(), at); });
            // Reached with an empty way, or with one that has no crate on it; either way there is
            // nothing to bomb, so time passes instead.
            if (crate == way.end()) {
                game.Run(0.2);
                continue;
            }
            // Takes the cells before the crate. For start, floor, crate, rival it follows the
            // first two and stops beside the crate.
            Follow({way.begin(), crate});
            BombAndHide();
        }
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
    // No retreat is given on purpose: the robot has to be hit for the message on the next line to
    // appear.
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

    game.AwaitRound();
    game.Expect("A rival");
    BeatTheRival();
    Finish("\"Again\"");
    // With two local players the rules report this phase twice, which still leads to the next one only.
    game.AwaitRound();
    Pass(2);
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
    // Finishing the last lesson puts the mode and the phase back, so a later match is not another
    // tutorial.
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

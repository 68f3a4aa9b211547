/*
 * These tests run three small systems in one list against a Board whose string records the calls
 * in order, so one comparison shows both which systems ran and when. Early switches Late off
 * during a tick, and Sleeper starts switched off and throws when it is switched on. The fixture
 * has to add the systems before it copies their starting switches into the board.
 */
#include "lockstep/systems.h"

#include <gmock/gmock.h>

#include "base/error.h"
#include "base/log.h"

namespace fizzwick::lockstep {
namespace {

using testing::ElementsAre;

struct Board {
    BitSet256& EnabledSystems() { return enabled; }

    BitSet256 enabled;
    SystemList<Board> systems;
    std::string calls;
};

struct IPing {
    virtual ~IPing() = default;
    virtual void Ping(Board& board, char mark) = 0;
};

struct Late : SystemBase<Board>, IPing {
    void Update(Board& board) override { board.calls += "late "; }
    void OnDisabled(Board& board) override { board.calls += "off "; }
    void Ping(Board& board, char mark) override { board.calls += {'L', mark, ' '}; }
};

struct Early : SystemBase<Board>, IPing {
    void Update(Board& board) override { board.systems.Disable<Late>(board); }
    void Ping(Board& board, char mark) override { board.calls += {'E', mark, ' '}; }
};

struct Sleeper : SystemBase<Board> {
    bool StartEnabled() const override { return false; }
    void OnInit(Board& board) override { board.calls += "init "; }
    void OnEnabled(Board&) override { throw Error("no"); }
    void Update(Board& board) override { board.calls += "awake "; }
};

// It derives from Late but is not in the list. Had the lookup accepted a base class,
// Disable<Stranger> would have left "off " in the calls.
struct Stranger : Late {};

struct Systems : testing::Test {
    Systems() {
        board.systems.Add<Early, Sleeper, Late>();
        board.enabled = board.systems.StartEnabled();
    }

    Board board;
    LogCapture log;
};

TEST_F(Systems, OneThatIsSwitchedOffMissesTheRestOfTheTickAndSignals) {
    board.systems.Init(board);
    board.systems.Raise(&IPing::Ping, board, '1');
    board.systems.Update(board);
    board.systems.Update(board);
    board.systems.Raise(&IPing::Ping, board, '2');
    // Sleeper is initialised although it is off. The first Update disables Late before its turn,
    // hence "off " without "late ", and the second adds nothing because Late is already off.
    EXPECT_EQ(board.calls, "init E1 L1 off E2 ");
}

TEST_F(Systems, AFailureOrAnUnknownSystemIsLoggedAndTheTickGoesOn) {
    board.systems.Enable<Sleeper>(board);
    board.systems.Disable<Stranger>(board);
    EXPECT_EQ(board.calls, "");
    board.systems.Update(board);
    EXPECT_EQ(board.calls, "off awake ");
    EXPECT_THAT(log.Errors(),
                ElementsAre("Sleeper failed: no",
                            "System 'Stranger' not found, did you forget to add it to SystemSetup.CreateSystems ?"));
}

}  // namespace
}  // namespace fizzwick::lockstep

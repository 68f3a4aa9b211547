/*
 * Tests the transport that spoils backend answers on purpose. Echo puts it in front of an inline
 * server that returns each body unchanged, sends the calls at once and then moves a manual clock
 * on, collecting answers with the time they came. The tests compare the answers received, the
 * calls the server handled and the faults the plan counted, which tells lost answers from lost
 * calls and failures from delays.
 */
#include "drive/faults.h"

#include <gmock/gmock.h>

#include "services/backend/backend_transport.h"

namespace fizzwick {
namespace {

using namespace services;
using namespace std::chrono_literals;

struct Answer {
    BackendReply reply;
    // Clock time at which the answer was received, in steps of one frame.
    Duration at;
};

struct Outcome {
    std::vector<Answer> answers;
    // Calls that reached the server, whatever became of their answers.
    int handled = 0;
    int faults = 0;
};

/// Sends that many calls at once to a server that echoes them, and takes the answers as they come.
Outcome Echo(const FaultOptions& faults, int calls) {
    ManualClock clock;
    FaultPlan plan;
    plan.Set(faults);
    Outcome outcome;
    const auto echo = [&](const BackendCall& call) {
        ++outcome.handled;
        return BackendReply{200, call.body};
    };
    const std::unique_ptr<BackendTransport> transport =
        MakeFaultyTransport(std::make_unique<InlineTransport>(echo), clock, plan);
    for (int call = 0; call < calls; ++call) transport->Send({.name = "Echo", .body = std::to_string(call)});
    // The limit of 1000 frames, 100 s on the manual clock, ends the loop if an answer never comes;
    // the count of answers then shows it.
    for (int frame = 0; frame < 1000 && std::ssize(outcome.answers) < calls; ++frame) {
        clock.Advance(100ms);
        for (BackendReply& reply : transport->Receive()) outcome.answers.push_back({std::move(reply), clock.Elapsed()});
    }
    outcome.faults = plan.Made();
    return outcome;
}

std::vector<int> Statuses(const Outcome& outcome) {
    std::vector<int> statuses;
    statuses.reserve(outcome.answers.size());
    for (const Answer& answer : outcome.answers) statuses.push_back(answer.reply.status);
    return statuses;
}

TEST(Faults, OneAnswerInNFailsOrComesLateAndEveryCallIsAnsweredInOrder) {
    constexpr int kCalls = 2000;
    const Outcome outcome = Echo({.oneIn = 10, .seed = 3}, kCalls);
    ASSERT_EQ(std::ssize(outcome.answers), kCalls);
    // One in ten of 2000 calls is 200 on average; the bounds leave room for chance.
    EXPECT_THAT(outcome.faults, testing::AllOf(testing::Gt(140), testing::Lt(260)));

    int failed = 0;
    int late = 0;
    for (int call = 0; call < kCalls; ++call) {
        const Answer& answer = outcome.answers[call];
        if (answer.reply.status == 200) {
            // The body is the call's own number, so an answer out of order would not match its
            // index.
            EXPECT_EQ(answer.reply.body, std::to_string(call));
        } else {
            EXPECT_THAT(answer.reply.status, testing::AnyOf(502, 503));
            ++failed;
        }
        if (answer.at >= 1s) ++late;
    }
    EXPECT_GT(failed, 0);
    // Some faults only delay an answer, which still arrives with status 200.
    EXPECT_LT(failed, outcome.faults);
    // The answers behind a late one wait for it.
    EXPECT_GT(late, 0);
    // The calls were all sent at time zero, and answers are looked for once every 100 ms, hence
    // the extra step.
    EXPECT_LE(outcome.answers.back().at, 8s + 100ms);
    // A lost answer was handled, but a call that never got there was not.
    EXPECT_LT(outcome.handled, kCalls);
    EXPECT_GT(outcome.handled, kCalls - failed);
}

TEST(Faults, TheSameSeedFailsTheSameAnswers) {
    const std::vector<int> first = Statuses(Echo({.oneIn = 4, .seed = 9}, 200));
    EXPECT_EQ(Statuses(Echo({.oneIn = 4, .seed = 9}, 200)), first);
    EXPECT_NE(Statuses(Echo({.oneIn = 4, .seed = 10}, 200)), first);
    // Default options make no faults, so the transport then passes everything through.
    EXPECT_THAT(Statuses(Echo({}, 200)), testing::Each(200));
}

}  // namespace
}  // namespace fizzwick

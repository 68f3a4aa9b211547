/*
 * Puts a layer between the game and its backend that can make answers fail or come late. Send
 * draws one fault from the plan and queues an entry for the call, Receive fills the entries from
 * the inner transport and hands out those at the front that are answered and due. The plan and the
 * clock are held by reference, so both must outlive the transport, and a new transport on the same
 * plan goes on with its random sequence.
 */
#include "drive/faults.h"

#include <deque>

#include <CLI/CLI.hpp>

#include "base/error.h"
#include "services/backend/backend_transport.h"

namespace fizzwick {
namespace {

using namespace services;

// Shorter than the time after which the backend's client over HTTP gives up.
constexpr int kLatestSeconds = 8;

/// The calls in the order in which they were sent, each until its answer is due.
class FaultyTransport final : public BackendTransport {
public:
    FaultyTransport(std::unique_ptr<BackendTransport> transport, const Clock& clock, FaultPlan& plan)
        : transport_(std::move(transport)), clock_(clock), plan_(plan) {}

    void Send(BackendCall call) override {
        using Fault = FaultPlan::Fault;
        // The entry is queued before the fault is drawn, so a call that is not passed on still
        // keeps its place among the answers.
        Call& sent = calls_.emplace_back(Call{.due = clock_.Elapsed()});
        switch (plan_.Next()) {
            case Fault::Unreachable:
                // This call does not go to the inner transport, so its reply must be set here: an
                // entry left empty would take the answer meant for the next call.
                sent.reply = ErrorReply(ErrorCode::Unreachable, "The server could not be reached.");
                return;
            case Fault::Gateway:
                sent.reply = BackendReply{502, "<html><body><h1>502 Bad Gateway</h1></body></html>"};
                return;
            case Fault::Lost: sent.answerLost = true; break;
            // Only the answer is held back. The call itself goes out at once below, so the server
            // acts on it without delay.
            case Fault::Late: sent.due += plan_.Delay(); break;
            case Fault::None: break;
        }
        transport_->Send(std::move(call));
    }

    std::vector<BackendReply> Receive() override {
        // The server answers what reached it in order, and only that.
        auto waiting = calls_.begin();
        for (BackendReply& reply : transport_->Receive()) {
            // Entries that already have a reply are passed over. With A unreachable and B and C
            // sent, the first reply goes to B and the second to C.
            waiting = std::find_if(waiting, calls_.end(), [](const Call& call) { return !call.reply; });
            if (waiting == calls_.end()) throw Error("an answer came to a call that was never made");
            waiting->reply = std::move(reply);
        }
        std::vector<BackendReply> answers;
        // Only the front is looked at, which keeps the order: if A is five seconds late, B's
        // answer stays behind it even when it is ready.
        while (!calls_.empty() && calls_.front().reply && calls_.front().due <= clock_.Elapsed()) {
            Call& call = calls_.front();
            // A lost answer is replaced only now, once the real one is in and due, so the server
            // has done its work by the time the game hears of a failure.
            answers.push_back(call.answerLost
                                  ? ErrorReply(ErrorCode::Unreachable, "The connection to the server was lost.")
                                  : *std::move(call.reply));
            calls_.pop_front();
        }
        return answers;
    }

private:
    struct Call {
        Duration due;
        std::optional<BackendReply> reply{};
        bool answerLost = false;
    };

    std::unique_ptr<BackendTransport> transport_;
    const Clock& clock_;
    FaultPlan& plan_;
    std::deque<Call> calls_;
};

}  // namespace

void FaultPlan::Set(const FaultOptions& options) {
    if (options.oneIn < 0) throw Error("one answer in {} cannot fail", options.oneIn);
    options_ = options;
    // Seeding starts the sequence over even if the options are the same, while the count in
    // `made_` goes on.
    random_.seed(options.seed);
}

FaultPlan::Fault FaultPlan::Next() {
    // Zero must be tested first, as Below would divide by it. With 1 the remainder is 0 for any
    // draw, so every call gets a fault.
    if (options_.oneIn == 0 || Below(options_.oneIn) != 0) return Fault::None;
    ++made_;
    constexpr Fault kFaults[] = {Fault::Unreachable, Fault::Gateway, Fault::Lost, Fault::Late};
    return kFaults[Below(std::size(kFaults))];
}

Duration FaultPlan::Delay() {
    // Below(8) gives 0 to 7, so the delay is 1 to 8 whole seconds. It takes a draw of its own,
    // which shifts the faults that follow.
    return std::chrono::seconds(1 + Below(kLatestSeconds));
}

std::unique_ptr<BackendTransport> MakeFaultyTransport(std::unique_ptr<BackendTransport> transport, const Clock& clock,
                                                      FaultPlan& plan) {
    return std::make_unique<FaultyTransport>(std::move(transport), clock, plan);
}

void AddFaultOptions(CLI::App& parser, FaultOptions& faults) {
    parser.add_option("--faults", faults.oneIn, "Make one backend answer in N fail or come late")
        ->type_name("N")
        ->check(CLI::NonNegativeNumber);
    parser.add_option("--fault-seed", faults.seed, "The same seed fails the same answers")->type_name("SEED");
}

}  // namespace fizzwick

#include "multiplayer/social/party/party_flow.h"

namespace fizzwick {
namespace {

/// What a wait for game time allows for the frame on which it ends.
constexpr double kTimeTolerance = 1e-4;

}  // namespace

void PartyFlow::Update() {
    if (leaderWordDeadline_ && world_.Now() >= *leaderWordDeadline_ - kTimeTolerance) AwaitedLeaderWord();
    if (state_ == State::CountingDown) return Count();
    if (state_ == State::FindingLeader) FindLeader();
}

void PartyFlow::Reset() {
    state_ = State::Idle;
    joined_ = allReady_ = setOff_ = false;
    leaderWordDeadline_.reset();
}

void PartyFlow::ResetTimer() {
    timer_ = world_.ReadyTime();
    world_.PublishTimer(timer_);
}

void PartyFlow::OnReadinessChanged() {
    allReady_ = !world_.IsAlone() && world_.EverybodyReady();
    if (!allReady_) {
        if (state_ == State::CountingDown) state_ = State::Idle;
        if (world_.IsMaster()) ResetTimer();
    } else if (state_ != State::CountingDown) {
        setOff_ = true;
        StartCount();
    }
}

bool PartyFlow::OnMemberChanged(const std::string& nickname, bool connected) {
    const bool leadsTheWay = !connected && allReady_ && world_.LeaderNickname() == nickname;
    if (state_ == State::CountingDown) state_ = State::Idle;
    allReady_ = false;
    return leadsTheWay;
}

void PartyFlow::AwaitLeaderWord(const std::string& leaderId) {
    goneLeader_ = leaderId;
    leaderWordDeadline_ = world_.Now() + kLeaderWordPatience;
}

// A leader who left once all were ready is on its way to the match, and its start message follows. One that dropped out
// sends none, and the others go on without it.
void PartyFlow::AwaitedLeaderWord() {
    leaderWordDeadline_.reset();
    if (!world_.Gathering()) return;
    setOff_ = false;
    world_.GoOnWithoutLeader(goneLeader_);
}

// Everybody counts, but only the master acts.
void PartyFlow::StartCount() {
    state_ = State::CountingDown;
    nextSecond_ = world_.Now() + 1;
    if (timer_ <= 0) FinishCount();
}

void PartyFlow::Count() {
    if (world_.Now() < nextSecond_ - kTimeTolerance) return;
    nextSecond_ = world_.Now() + 1;
    --timer_;
    world_.ShowTime();
    if (timer_ <= 0) FinishCount();
}

void PartyFlow::FinishCount() {
    state_ = State::Idle;
    if (!world_.IsMaster()) return;
    state_ = State::Leading;
    setOff_ = true;
    world_.StartMatchmaking();
}

void PartyFlow::OnJoinedLobby() {
    joined_ = false;
    world_.AnnounceLeftSetupRoom();
    if (state_ != State::Leading) return;
    state_ = State::Idle;
    world_.JoinLeader({}, world_.IsCustomMatch());
}

void PartyFlow::FollowLeader(const std::string& leaderId, bool isCustomMatch) {
    partyRoom_ = world_.RoomName();
    setOff_ = true;
    state_ = State::Idle;
    world_.LeavePartyRoom();
    state_ = State::FindingLeader;
    search_ = Search::ForLobby;
    leader_ = leaderId;
    leaderCustomMatch_ = isCustomMatch;
    answered_ = false;
    giveUpAt_ = world_.Now() + kLeaderPatience;
    FindLeader();
}

// The leader may not have left the party's room yet, or have turned back: it is asked again, until its patience runs
// out or it is found somewhere that is neither.
void PartyFlow::FindLeader() {
    while (state_ == State::FindingLeader) {
        switch (search_) {
            case Search::ForLobby:
                if (!world_.InLobby()) return;
                search_ = Search::Asking;
                break;
            case Search::Asking:
                if (world_.Now() >= giveUpAt_ || !world_.MeetingPlace().starts_with(leader_)) return GiveUpOnLeader();
                answered_ = false;
                search_ = world_.AskWhereIs(leader_) ? Search::ForAnswer : Search::Looking;
                break;
            case Search::ForAnswer:
                if (!answered_) return;
                search_ = Search::Looking;
                break;
            case Search::Looking: {
                const std::string room = world_.RoomOf(leader_);
                if (!room.empty() && room != partyRoom_ && room != world_.MeetingPlace()) {
                    state_ = State::Idle;
                    return world_.JoinLeader(room, leaderCustomMatch_);
                }
                if (room != partyRoom_ && !room.empty()) return GiveUpOnLeader();
                search_ = Search::Pausing;
                searchAgainAt_ = world_.Now() + kSearchPause;
                return;
            }
            case Search::Pausing:
                if (world_.Now() < searchAgainAt_ - kTimeTolerance) return;
                search_ = Search::Asking;
                break;
        }
    }
}

void PartyFlow::GiveUpOnLeader() {
    state_ = State::Idle;
    world_.GiveUpOnLeader();
}

}  // namespace fizzwick

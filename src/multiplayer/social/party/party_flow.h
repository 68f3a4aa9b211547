#pragma once

#include <optional>
#include <string>

namespace fizzwick {

/// All that the party's way to its match reads and does outside itself: the clock, the party's room and the realtime
/// client, the messages to the members and the party's part of the main menu. The game fills it in; tests give a fake.
class PartyWorld {
public:
    virtual ~PartyWorld() = default;

    /// Game time in seconds.
    virtual double Now() const = 0;

    // The party's room.
    /// In the party's room, and no match is running.
    virtual bool Gathering() const = 0;
    /// In no room, or the only one in it.
    virtual bool IsAlone() const = 0;
    virtual bool IsMaster() const = 0;
    virtual bool InLobby() const = 0;
    /// Empty outside a room.
    virtual std::string RoomName() const = 0;
    /// The room where the members meet again after each match, named by their ids; empty before the first.
    virtual std::string MeetingPlace() const = 0;
    /// Whose matchmaking the room says it is, by nickname.
    virtual std::optional<std::string> LeaderNickname() const = 0;
    virtual bool IsCustomMatch() const = 0;
    /// The seconds from everybody's being ready to the start.
    virtual int ReadyTime() const = 0;
    virtual void PublishTimer(int seconds) = 0;
    /// The countdown that the master published.
    virtual int RoomTimer() const = 0;
    virtual bool EverybodyReady() const = 0;
    virtual void LeavePartyRoom() = 0;

    // Setting off.
    /// For the master: tells the members, names itself the leader and leaves for matchmaking.
    virtual void StartMatchmaking() = 0;
    /// Asks where the user is. False when nothing was asked, and no answer comes.
    virtual bool AskWhereIs(const std::string& userId) = 0;
    /// Where the last answer found the user; empty when in no room.
    virtual std::string RoomOf(const std::string& userId) const = 0;
    /// Into the lobby, to the leader's room; without one, as the leader. A custom match drops the party.
    virtual void JoinLeader(const std::string& room, bool isCustomMatch) = 0;
    /// The leader was not found: back to the party's room, if there is one.
    virtual void GiveUpOnLeader() = 0;

    // The party's part of the main menu.
    virtual void ShowTime() = 0;
    /// The left room was the party's, which is told.
    virtual void AnnounceLeftSetupRoom() = 0;
    /// The leader left when all were ready, and sent no word: the others go on without it.
    virtual void GoOnWithoutLeader(const std::string& leaderId) = 0;
};

/// The party's way from its room to the match, as one state machine: everybody ready, the countdown, the master's
/// leaving for matchmaking and leading the way, and the members' finding the room that their leader ended up in. The
/// party's view forwards the room's events, the leader's message and the frames to it, and draws what it tells.
class PartyFlow {
public:
    enum class State {
        /// Nothing under way: gathering in the party's room, or in none.
        Idle,
        /// Everybody is ready, and the seconds count down. At 0 the master leads the way.
        CountingDown,
        /// The master left for matchmaking, and joins the lobby as the leader once back in the realtime lobby.
        Leading,
        /// A member follows the leader's message, and looks for the room that the leader is in.
        FindingLeader,
    };

    /// How long the members look for their leader, and the pause between two questions. In seconds.
    static constexpr double kLeaderPatience = 15;
    static constexpr double kSearchPause = 0.25;
    /// How long after the leader's leaving its start message may still come. The chat takes one for as long.
    static constexpr double kLeaderWordPatience = 5;

    explicit PartyFlow(PartyWorld& world) : world_(world) {}

    State CurrentState() const { return state_; }
    /// In the party's room, from its joining until the realtime lobby.
    bool Joined() const { return joined_; }
    bool AllReady() const { return allReady_; }
    /// Set once all are ready, and kept when they no longer are: the leader's leaving must not dissolve the party.
    bool SetOff() const { return setOff_; }
    /// The seconds left of the countdown.
    int Timer() const { return timer_; }

    /// Every frame: runs the waits that have passed.
    void Update();
    /// Drops whatever is under way.
    void Reset();

    // The party's room.
    void OnJoinedPartyRoom() { joined_ = true; }
    /// The master's own countdown, published to the room.
    void ResetTimer();
    void FollowRoomTimer() { timer_ = world_.RoomTimer(); }
    void OnReadinessChanged();
    /// Somebody came or went, and the count stops. True when the one gone is the leader who left once all were ready.
    bool OnMemberChanged(const std::string& nickname, bool connected);
    /// The leader who left may still send its start message. Without it, the others go on alone.
    void AwaitLeaderWord(const std::string& leaderId);
    void OnJoinedLobby();

    // The leader's message.
    void FollowLeader(const std::string& leaderId, bool isCustomMatch);
    void OnFriendListUpdated() { answered_ = true; }

private:
    enum class Search { ForLobby, Asking, ForAnswer, Looking, Pausing };

    void StartCount();
    void Count();
    void FinishCount();
    /// Goes on looking for the leader as far as it can this frame.
    void FindLeader();
    void GiveUpOnLeader();
    void AwaitedLeaderWord();

    PartyWorld& world_;
    State state_ = State::Idle;
    bool joined_ = false;
    bool allReady_ = false;
    bool setOff_ = false;
    int timer_ = 0;
    double nextSecond_ = 0;

    /// The leader who left once all were ready, and until when its word may come.
    std::string goneLeader_;
    std::optional<double> leaderWordDeadline_;

    /// While finding the leader.
    Search search_ = Search::ForLobby;
    std::string leader_;
    bool leaderCustomMatch_ = false;
    std::string partyRoom_;
    double giveUpAt_ = 0;
    double searchAgainAt_ = 0;
    bool answered_ = false;
};

}  // namespace fizzwick

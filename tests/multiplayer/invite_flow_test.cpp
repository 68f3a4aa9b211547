/*
 * Tests InviteFlow, which sends party invites and takes up accepted ones, with no network behind
 * it. A FakeWorld answers the flow's questions from plain fields and logs its requests; a test
 * sets fields, calls Update or a callback and compares the log. Sending holds an invite until
 * there is a room to invite to, and accepting goes through region, look-up, leaving the old party
 * and joining. Take hands over the log and starts it afresh, so each expected list covers the
 * calls since the last one.
 */
#include "multiplayer/social/party/invite_flow.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "framework/records/room_keys.h"
#include "support/flow_rig.h"

namespace fizzwick {
namespace {

using namespace testing;
using services::RoomListing;
using State = InviteFlow::State;

/// A realtime client whose room, region and look-ups the test decides. What the flow does is written down in `calls`.
struct FakeWorld : InviteWorld, CallLog {
    bool custom = false;
    bool joined = false;
    bool connected = true;
    bool inLobby = true;
    bool inRoom = false;
    std::string room;
    // Stays as it is when a move is asked for; the flow learns of a move's end through `moving`
    // alone.
    std::string region = "eu";
    // Set by MoveToRegion and cleared by the test, which is how a move comes to its end.
    bool moving = false;
    // The result of LookUpRoom. False means that the question was not put, so no OnRoomFound will
    // answer it.
    bool asks = true;

    bool InCustomRoom() const override { return custom; }
    bool JoinedPartyRoom() const override { return joined; }
    void MakePartyRoom() override { Call("make party"); }
    void SendInvite(const std::string& userId) override { Call("invite " + userId); }
    // The room is gone at once but inLobby is left alone, so a test can hold the flow between the
    // two.
    void LeaveParty() override {
        Call("leave party");
        inRoom = false;
    }

    bool IsConnected() const override { return connected; }
    bool InLobby() const override { return inLobby; }
    bool InRoom() const override { return inRoom; }
    std::string RoomName() const override { return room; }
    bool MoveToRegion(const std::string& to) override {
        // No move for a missing region or the current one, and nothing is logged: with the default
        // "eu" an accepted invite goes straight to the look-up, while "us" has to wait for the
        // move.
        if (to.empty() || to == region) return false;
        Call("move to " + to);
        moving = true;
        return true;
    }
    bool MovingRegion() const override { return moving; }
    void GoHome() override { Call("home"); }
    bool LookUpRoom(const std::string& name) override {
        Call("look up " + name);
        return asks;
    }
    void JoinRoom(const std::string& name) override { Call("join " + name); }
    void JoinCustomRoom(const std::string& tag) override { Call("join custom " + tag); }

    void TurnDown(const std::string& inviterId) override { Call("turn down " + inviterId); }
    void Refuse(InviteRefusal why) override { Call(why == InviteRefusal::Started ? "started" : "invalid"); }
    void KeepForLater(const InviteRequest& invite) override { Call("keep " + invite.SenderId); }
};

// The inner braces fill SenderId, which is why the log says "turn down ada" and "keep ada".
InviteRequest Invite(std::string region = "eu") {
    return {{"ada"}, "adas-room", "Ada", std::move(region)};
}

RoomListing Room(std::string name,
                 const std::vector<std::pair<std::string, services::PropertyValue>>& properties = {}) {
    RoomListing room{.name = std::move(name)};
    for (const auto& [key, value] : properties) room.properties.Set(key, value);
    return room;
}

struct Invitations : Test {
    // Built before the flow, which works on this very object: a test may assign a fresh FakeWorld
    // to it and the flow sees the reset.
    FakeWorld world;
    InviteFlow flow{world};
};

TEST_F(Invitations, OnlyTheNewestWaitsForThePartysRoom) {
    flow.Send("bo");
    // Takes the place of "bo", who is never invited. The party is asked for again, since its room
    // has not been joined yet.
    flow.Send("cy");
    flow.Update();
    world.joined = true;
    flow.Update();
    // A second Update sends nothing more: the invite was used up by the first.
    flow.Update();
    // With the party's room joined, the invite leaves within Send itself, without an Update.
    flow.Send("di");
    EXPECT_THAT(world.Take(), ElementsAre("make party", "make party", "invite cy", "invite di"));

    // A custom match's room needs no party; a disconnect or leaving drops what waits.
    world.joined = false;
    world.inRoom = world.custom = true;
    flow.Send("ed");
    world.custom = false;
    flow.Send("fay");
    flow.OnDisconnected();
    flow.Send("gus");
    flow.StopSending();
    world.joined = true;
    flow.Update();
    EXPECT_THAT(world.Take(), ElementsAre("invite ed", "make party", "make party"));
}

TEST_F(Invitations, AnAcceptedInviteMovesLooksUpLeavesThePartyAndJoins) {
    world.inRoom = true;
    world.inLobby = false;
    world.room = "own-party";
    flow.Accept(Invite("us"));
    // Changes nothing while `moving` is still true; the look-up has to wait for the new region.
    flow.Update();
    EXPECT_EQ(flow.CurrentState(), State::MovingRegion);
    world.moving = false;
    flow.Update();
    flow.OnRoomFound(Room("adas-room"));
    EXPECT_EQ(flow.CurrentState(), State::LeavingParty);
    // Out of the room but not yet in the lobby, so the join is held back. It goes out on the
    // Update after inLobby turns true.
    flow.Update();
    world.inLobby = true;
    flow.Update();
    EXPECT_EQ(flow.CurrentState(), State::Joining);
    flow.OnJoinedRoom();
    EXPECT_EQ(flow.CurrentState(), State::Idle);
    // The way has ended with the join, so a failure reported now turns no one down.
    flow.OnJoinRoomFailed();
    EXPECT_THAT(world.Take(), ElementsAre("move to us", "look up adas-room", "leave party", "join adas-room"));
}

TEST_F(Invitations, WhatCannotBeTakenUpIsTurnedDownAndTakesThePlayerHome) {
    struct Case {
        const char* name;
        std::optional<RoomListing> room;
        std::vector<std::string> calls;
    };
    // A room that is gone, or a custom one without a tag, is turned down, while a match already
    // under way keeps the invite for later. A custom room with a tag is joined by that tag, "K7",
    // and not by its name.
    const std::vector<Case> cases{
        {"gone", std::nullopt, {"move to us", "look up adas-room", "invalid", "turn down ada", "home"}},
        {"started",
         Room("adas-room", {{RoomKeys::STARTGAME_KEY, true}}),
         {"move to us", "look up adas-room", "started", "keep ada", "home"}},
        {"custom without a tag",
         Room("adas-room", {{RoomKeys::CUSTOM_KEY, true}}),
         {"move to us", "look up adas-room", "invalid", "turn down ada", "home"}},
        {"custom",
         Room("adas-room", {{RoomKeys::CUSTOM_KEY, true}, {RoomKeys::ROOMTAG_KEY, std::string("K7")}}),
         {"move to us", "look up adas-room", "join custom K7"}},
        {"already there", Room(""), {"move to us", "look up adas-room"}},
    };
    for (const Case& test : cases) {
        // Clears the log and all fields between the cases. The flow is not reset, so each case has
        // to end in Idle for the next to start clean.
        world = {};
        flow.Accept(Invite("us"));
        world.moving = false;
        flow.Update();
        flow.OnRoomFound(test.room);
        EXPECT_THAT(world.Take(), ElementsAreArray(test.calls)) << test.name;
        EXPECT_EQ(flow.CurrentState(), State::Idle) << test.name;
    }
}

TEST_F(Invitations, AFailedJoinIsTurnedDownAndALostLinkEndsTheWayQuietly) {
    // No region to move to and no party to leave, so look-up and join follow directly, with no
    // Update between. The refusals here stay in the region and make no call home, unlike the
    // table's cases, which had moved.
    flow.Accept(Invite());
    flow.OnRoomFound(Room("adas-room"));
    flow.OnJoinRoomFailed();
    EXPECT_THAT(world.Take(), ElementsAre("look up adas-room", "join adas-room", "turn down ada"));

    // Without a question asked, the room counts as gone; an answer that comes after a newer invite counts for nothing.
    world.asks = false;
    flow.Accept(Invite());
    world.asks = true;
    flow.Accept(Invite("us"));
    // The newer invite is still moving region, so this answer belongs to the older one and must
    // not cause a join.
    flow.OnRoomFound(Room("adas-room"));
    EXPECT_THAT(world.Take(), ElementsAre("look up adas-room", "invalid", "turn down ada", "move to us"));

    world = {};
    flow.Accept(Invite());
    // With the link down, even an answer of "no such room" is dropped: the log shows neither
    // "invalid" nor a refusal.
    world.connected = false;
    flow.OnRoomFound(std::nullopt);
    world.connected = true;
    world.inRoom = true;
    world.inLobby = false;
    flow.Accept(Invite());
    flow.OnRoomFound(Room("adas-room"));
    world.inLobby = false;
    // Lost while waiting for the lobby after leaving the party. The next Update gives up and goes
    // to Idle without a word to the inviter.
    world.connected = false;
    flow.Update();
    EXPECT_THAT(world.Take(), ElementsAre("look up adas-room", "look up adas-room", "leave party"));
    EXPECT_EQ(flow.CurrentState(), State::Idle);
}

}  // namespace
}  // namespace fizzwick

/*
 * These tests send friend requests between two players, by calling the server's functions by name
 * with JSON parameters, and read back the lists of both sides. One request shows up as sent for
 * one player and as received for the other, and the tests check that both views change together.
 * They cover acceptance, the other ways a request can end, and requests that must be refused.
 */
#include "server/backend/backend_rig.h"
#include "services/protocol/backend/social_records.h"

namespace fizzwick::server {
namespace {

using namespace services;
using namespace testing;

class Friends : public BackendTest {
protected:
    // Only `ada` gets a display name, so the tests see both a chosen name and the guest name that
    // `bob` keeps. The players are members and so exist before this body runs.
    Friends() { ada.Call(UpdateUserTitleDisplayName{"Ada"}); }

    // The name sent is deliberately wrong. The lists must show the server's own name for the id,
    // as the first test checks with "Ada".
    static Json One(const char* member, const TestClient& user) {
        return With(member, WriteJson(FriendRequestUser{"any name", user.id}));
    }

    // The same user as a list of one, for the functions that take several at once.
    static Json List(const char* member, const TestClient& user) {
        return With(member, WriteJson(std::vector{FriendRequestUser{"any name", user.id}}));
    }

    static std::vector<FriendRequestUser> Received(TestClient& player) {
        return player.Run<FriendRequests>("GetFriendRequests").receivedFriendRequests.receivedFriendRequests.value();
    }

    static std::vector<FriendRequestUser> Sent(TestClient& player) {
        return player.Run<SentFriendRequests>("GetSentFriendRequests").sentFriendRequests.value();
    }

    TestClient ada = NewPlayer("a");
    TestClient bob = NewPlayer("b");
};

TEST_F(Friends, AnAcceptedRequestBefriendsBothUntilEitherEndsIt) {
    ada.Run("AddToSentFriendRequests", List("friendRequests", bob));
    // This call and the next report a request that the first call has already made. Each list must
    // still hold exactly one entry for it.
    ada.Run("DirectlyUpdateFriendsReceivedFriendRequests", One("friendRequestUser", bob));
    bob.Run("AddToReceivedFriendRequests", List("friendRequests", ada));
    EXPECT_THAT(Received(bob), ElementsAre(FriendRequestUser{"Ada", ada.id}));
    EXPECT_THAT(Sent(ada), ElementsAre(FriendRequestUser{GuestName(bob.id), bob.id}));

    // Bob asks too while Ada's request is open, so his acceptance has to leave neither player with
    // a sent request.
    bob.Run("AddToSentFriendRequests", List("friendRequests", ada));
    bob.Run("AcceptFriendRequest", One("friendRequest", ada));
    EXPECT_THAT(Sent(ada), IsEmpty());
    EXPECT_THAT(Sent(bob), IsEmpty());
    EXPECT_THAT(bob.Call(GetFriendsList{}).Friends, ElementsAre(FieldsAre(ada.id, "Ada")));
    EXPECT_THAT(ada.Call(GetFriendsList{}).Friends, SizeIs(1));
    // Friends cannot ask each other again.
    EXPECT_EQ(ada.Refuses("AddToSentFriendRequests", List("friendRequests", bob)), ErrorCode::NotAllowed);

    // Ada alone ends it, and Bob's list must lose her as well.
    ada.Run("RemoveFriend", One("friend", bob));
    EXPECT_THAT(ada.Call(GetFriendsList{}).Friends, IsEmpty());
    EXPECT_THAT(bob.Call(GetFriendsList{}).Friends, IsEmpty());
}

TEST_F(Friends, EveryOtherEndOfARequestClearsBothListsAndBefriendsNobody) {
    // Bob, who received the request, ends it in the first two cases, and Ada, who sent it, in the
    // other three. Her call of `ReceivedAcceptFriendRequests` clears the request but must not make
    // a friendship. The last function takes its list under a member name in the singular.
    const std::tuple<TestClient*, const char*, Json> endings[] = {
        {&bob, "RejectFriendRequest", One("friendRequest", ada)},
        {&bob, "RemoveFromReceivedFriendRequests", List("friendRequests", ada)},
        {&ada, "RemoveFromSentFriendRequests", List("friendRequests", bob)},
        {&ada, "ReceivedAcceptFriendRequests", List("friendRequests", bob)},
        {&ada, "ReceivedRejectFriendRequests", List("friendRequest", bob)}};
    for (const auto& [player, function, parameter] : endings) {
        SCOPED_TRACE(function);
        // Each pass can send the request anew because the one before left no request and no
        // friendship, which would have refused it.
        ada.Run("AddToSentFriendRequests", List("friendRequests", bob));
        player->Run(function, parameter);
        EXPECT_THAT(Sent(ada), IsEmpty());
        EXPECT_THAT(Received(bob), IsEmpty());
        EXPECT_THAT(ada.Call(GetFriendsList{}).Friends, IsEmpty());
    }
}

TEST_F(Friends, ARequestThatWasNeverSentCannotBeRecordedOrAccepted) {
    EXPECT_EQ(ada.Refuses("AddToSentFriendRequests", List("friendRequests", ada)), ErrorCode::NotAllowed);
    // A client that has not signed in has no account for its id to name.
    EXPECT_EQ(ada.Refuses("AddToSentFriendRequests", List("friendRequests", Connect())), ErrorCode::AccountNotFound);
    ada.Run("AddToSentFriendRequests", List("friendRequests", bob));
    // The direction counts: Ada has sent a request to Bob but has none from him, so she can
    // neither record one as received nor accept her own.
    EXPECT_EQ(ada.Refuses("AddToReceivedFriendRequests", List("friendRequests", bob)), ErrorCode::NotFound);
    EXPECT_EQ(ada.Refuses("AcceptFriendRequest", One("friendRequest", bob)), ErrorCode::NotFound);
    EXPECT_THAT(bob.Call(GetFriendsList{}).Friends, IsEmpty());
}

}  // namespace
}  // namespace fizzwick::server

/*
 * Serves the calls that send, list, accept, turn down and withdraw friend requests, and those that
 * list and end friendships. The handlers read and write two tables: friend_requests, with one row
 * per request, and friends, with one row for each direction of a friendship. Most changes to
 * requests answer with the caller's list as it stands afterwards, so a client can replace its
 * copy. Accepting and removing also update the in-memory FriendGraph, but only through
 * AfterCommit, so that rooms and chat do not see a change before the database holds it.
 */
#include "server/social/friends.h"

#include "server/backend/routes.h"
#include "services/protocol/backend/social_records.h"

// A request is one row, which is the sender's sent entry and the receiver's received entry alike. Only its sender can
// make it, so nobody can accept a request that was never sent. Names always come from the accounts.

namespace fizzwick::server {
namespace {

using namespace services;
using Users = std::vector<FriendRequestUser>;

// Bounds three things alike: the players named in one call, the requests waiting on either side,
// and the friends of one player.
constexpr size_t kMaxListed = 200;

// The query has to select the id first and the name second, and takes the player's id as its one
// parameter. An account without a display name is listed under the guest name made from its id.
Users ListUsers(const Player& player, Sql idsAndNames) {
    Users users;
    for (const Row& row : player.store.Query(idsAndNames, {player.id})) {
        users.push_back({row.Optional<std::string>(1).value_or(GuestName(row.Text(0))), row.Text(0)});
    }
    return users;
}

Users Friends(const Player& player) {
    return ListUsers(
        player, "SELECT id, display_name FROM friends f JOIN players ON id = friend WHERE player = ? ORDER BY f.rowid");
}

ReceivedFriendRequests Received(const Player& player) {
    return {ListUsers(player,
                      "SELECT id, display_name FROM friend_requests r JOIN players ON id = sender "
                      "WHERE receiver = ? ORDER BY r.rowid")};
}

SentFriendRequests Sent(const Player& player) {
    return {ListUsers(player,
                      "SELECT id, display_name FROM friend_requests r JOIN players ON id = receiver "
                      "WHERE sender = ? ORDER BY r.rowid")};
}

Users UsersIn(const CloudCall& call, std::string_view argument) {
    Users users = call.EncodedArgument<Users>(argument);
    if (users.size() > kMaxListed) throw Refusal(ErrorCode::InvalidParams, "Too many players are named.");
    return users;
}

std::string UserIdIn(const CloudCall& call, std::string_view argument) {
    return call.EncodedArgument<FriendRequestUser>(argument).userId;
}

// Throws unless the row is there, so callers can rely on the request once this returns.
void ExpectRequestFrom(const Player& player, std::string_view sender) {
    if (!player.store.QueryOne("SELECT 1 FROM friend_requests WHERE sender = ? AND receiver = ?",
                               {sender, player.id})) {
        throw Refusal(ErrorCode::NotFound, "That player has sent you no friend request.");
    }
}

void DropRequest(Store& store, std::string_view sender, std::string_view receiver) {
    store.Run("DELETE FROM friend_requests WHERE sender = ? AND receiver = ?", {sender, receiver});
}

void SendRequest(Player& player, const std::string& receiverId) {
    if (receiverId == player.id) throw Refusal(ErrorCode::NotAllowed, "You cannot befriend yourself.");
    if (!player.store.QueryOne("SELECT 1 FROM players WHERE id = ?", {receiverId})) {
        throw Refusal(ErrorCode::AccountNotFound, "There is no such player.");
    }
    if (player.store.QueryOne("SELECT 1 FROM friends WHERE player = ? AND friend = ?", {player.id, receiverId})) {
        throw Refusal(ErrorCode::NotAllowed, "You are friends already.");
    }
    // Asking again is no error: OR IGNORE skips a row that would break a uniqueness constraint.
    player.store.Run("INSERT OR IGNORE INTO friend_requests VALUES (?, ?)", {player.id, receiverId});
    // Counted with the new row already in, hence `>`: the 200th waiting request passes and the
    // 201st is refused, whether it is the sender's list or the receiver's that overflows. The
    // throw comes after the insert, so it takes a rollback of the surrounding transaction to
    // remove the row again.
    if (Sent(player).sentFriendRequests->size() > kMaxListed ||
        Received(Player(player.world, receiverId)).receivedFriendRequests->size() > kMaxListed) {
        throw Refusal(ErrorCode::NotAllowed, "Too many friend requests are waiting for an answer.");
    }
}

SentFriendRequests SendRequests(CloudCall& call) {
    // The first player who cannot be asked ends the whole call with a refusal, and those after it
    // are not tried.
    for (const FriendRequestUser& user : UsersIn(call, "friendRequests")) SendRequest(call.player, user.userId);
    return Sent(call.player);
}

void SendRequestToAbsentPlayer(CloudCall& call) {
    const std::string receiverId = UserIdIn(call, "friendRequestUser");
    SendRequest(call.player, receiverId);
    call.Log(fmt::format("The request waits for {}.", receiverId));
}

/// The receiver has heard of requests over chat. Those that are real are in the list already.
ReceivedFriendRequests NoteReceivedRequests(CloudCall& call) {
    // Writes nothing. The names in the argument are not used, only the ids, and one id without a
    // request behind it refuses the call.
    for (const FriendRequestUser& user : UsersIn(call, "friendRequests")) ExpectRequestFrom(call.player, user.userId);
    return Received(call.player);
}

ReceivedFriendRequests DropReceivedRequests(CloudCall& call) {
    for (const auto& user : UsersIn(call, "friendRequests"))
        DropRequest(call.player.store, user.userId, call.player.id);
    return Received(call.player);
}

// Deletes only rows that have the caller as sender, so a player cannot drop somebody else's
// request this way. A request that is gone already is passed over without an error.
SentFriendRequests DropSentRequests(CloudCall& call, std::string_view argument) {
    for (const auto& user : UsersIn(call, argument)) DropRequest(call.player.store, call.player.id, user.userId);
    return Sent(call.player);
}

ReceivedFriendRequests Accept(CloudCall& call) {
    Player& player = call.player;
    const Player sender(player.world, UserIdIn(call, "friendRequest"));
    // The sender's id comes from the client, so this has to precede the writes: without it, a
    // player could befriend anyone by naming them.
    ExpectRequestFrom(player, sender.id);
    // Checked before the insert, hence `>=`: with 199 friends on a side there is room for one
    // more, with 200 there is not. Both lists grow, so both are checked.
    if (Friends(player).size() >= kMaxListed || Friends(sender).size() >= kMaxListed) {
        throw Refusal(ErrorCode::NotAllowed, "A friend list holds up to {} friends.", kMaxListed);
    }
    DropRequest(player.store, sender.id, player.id);
    // The two may have asked each other. The crossing request would otherwise go on waiting
    // between players who are friends already.
    DropRequest(player.store, player.id, sender.id);
    // Two rows, so that either player's list is found by `player` alone. RemoveFriend has to
    // delete both again.
    player.store.Run("INSERT INTO friends VALUES (?1, ?2), (?2, ?1)", {player.id, sender.id});
    // The ids are captured as copies, because `sender` is a local that may be gone when this runs;
    // the graph belongs to the world and is captured by reference.
    player.store.AfterCommit(
        [&graph = player.world.friends, one = player.id, other = sender.id] { graph.Befriend(one, other); });
    return Received(player);
}

ReceivedFriendRequests Reject(CloudCall& call) {
    DropRequest(call.player.store, UserIdIn(call, "friendRequest"), call.player.id);
    return Received(call.player);
}

void RemoveFriend(CloudCall& call) {
    const std::string other = UserIdIn(call, "friend");
    // Covers both directions. Where there was no friendship, it deletes nothing, and parting the
    // two in the graph has no effect either.
    call.player.store.Run("DELETE FROM friends WHERE (player = ?1 AND friend = ?2) OR (player = ?2 AND friend = ?1)",
                          {call.player.id, other});
    call.player.store.AfterCommit(
        [&graph = call.player.world.friends, one = call.player.id, other] { graph.Part(one, other); });
}

FriendsListResult ReadFriends(Player& player, const GetFriendsList&) {
    FriendsListResult result;
    // The order is turned round here: FriendRequestUser has the name first, this result the id.
    for (const FriendRequestUser& user : Friends(player)) result.Friends.push_back({user.userId, user.userName});
    return result;
}

}  // namespace

void AddFriendRoutes(Routes& routes) {
    routes.Add(ReadFriends);
    routes.AddFunction("GetFriendRequests",
                       [](Player& player) { return FriendRequests{Sent(player), Received(player)}; });
    routes.AddFunction("GetReceivedFriendRequests", Received);
    routes.AddFunction("GetSentFriendRequests", Sent);
    routes.AddFunction("AddToSentFriendRequests", SendRequests);
    routes.AddFunction("DirectlyUpdateFriendsReceivedFriendRequests", SendRequestToAbsentPlayer);
    routes.AddFunction("AddToReceivedFriendRequests", NoteReceivedRequests);
    routes.AddFunction("RemoveFromReceivedFriendRequests", DropReceivedRequests);
    routes.AddFunction("AcceptFriendRequest", Accept);
    routes.AddFunction("RejectFriendRequest", Reject);
    routes.AddFunction("RemoveFriend", RemoveFriend);
    // Three calls with one effect, the caller's sent requests dropped; they differ in the name of
    // the argument, which holds a list even where it is singular. After Accept or Reject the
    // shared row is gone already, so the sender's call then finds nothing to delete and just
    // returns what is left. The lambda copies `argument`, a pointer to a string literal, so it
    // stays valid after the loop.
    for (const auto& [name, argument] : {std::pair{"RemoveFromSentFriendRequests", "friendRequests"},
                                         std::pair{"ReceivedAcceptFriendRequests", "friendRequests"},
                                         std::pair{"ReceivedRejectFriendRequests", "friendRequest"}}) {
        routes.AddFunction(name, [argument](CloudCall& call) { return DropSentRequests(call, argument); });
    }
}

}  // namespace fizzwick::server

/*
 * Builds the games and raw peers that the realtime tests play with, and moves them through virtual
 * time. Each TestGame subscribes to its clients' signals and turns what they report into short
 * lines of text, which tests compare as a diary. The fixture's helpers connect a game, run enough
 * frames for the server to answer, and clear the diary before handing the game over. Nothing moves
 * between calls to Run.
 */
#include "services/realtime/realtime_fixture.h"

#include <utility>

#include <fmt/ranges.h>

#include "base/enum_names.h"
#include "base/error.h"

namespace fizzwick::services {
namespace {

constexpr std::string_view kTokenPrefix = "token of ";

std::string Spell(const RoomPlayer& player) {
    return player.userId;
}

// Errors stand in the diary as numbers, hence lines such as "join failed 32765".
std::string Spell(RoomError error) {
    return std::to_string(static_cast<int>(error));
}

std::string Spell(DisconnectReason reason) {
    return EnumName(reason);
}

std::string Spell(Region region) {
    return EnumName(region);
}

std::string Spell(const std::string& text) {
    return text;
}

std::string Spell(const Bytes& bytes) {
    return fmt::format("({} bytes)", bytes.size());
}

// A key without a value was removed and gets a minus: A set and B removed read "A,-B".
std::string Spell(const PropertyChanges& changes) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : changes) keys.push_back(value ? key : "-" + key);
    return fmt::to_string(fmt::join(keys, ","));
}

std::string Spell(const Presence& presence) {
    return fmt::format("{} {} '{}'", presence.userId, presence.status, presence.message);
}

std::string Spell(const PrivateMessage& message) {
    return fmt::format("{}>{} {} '{}'", message.sender, message.recipient, message.type, message.body);
}

template <class... Args>
void Note(Signal<Args...>& signal, const std::string& what, const Owner& owner, std::vector<std::string>& diary) {
    signal.Subscribe(owner.Watch(),
                     [what, &diary](Args... args) { diary.push_back((what + ... + (" " + Spell(args)))); });
}

}  // namespace

TokenSource TokensOf(const std::string& userId) {
    // Holds its own copy of the token, so the source may outlive userId, and answers within the
    // call.
    return [token = std::string(kTokenPrefix) + userId](const auto& answer) { answer(token); };
}

// The reverse of TokensOf: "token of ann" gives "ann", while "forged" gives nothing.
std::optional<std::string> CheckTestToken(std::string_view token) {
    if (!token.starts_with(kTokenPrefix)) return std::nullopt;
    return std::string(token.substr(kTokenPrefix.size()));
}

to_server::Hello HelloOf(const std::string& userId, decltype(to_server::Hello::service) service) {
    // The same game version as TestGame's default, so that raw peers and games can meet in one
    // room.
    return {.token = std::string(kTokenPrefix) + userId,
            .userId = userId,
            .gameVersion = "1",
            .service = std::move(service)};
}

TestGame::TestGame(Dialer& dialer, std::string userId, const TokenSource& tokens)
    : userId(std::move(userId)), rooms(dialer, tokens), chat(dialer, tokens) {
    NoteRooms();
    NoteChat();
}

void TestGame::Connect(Region region, std::string gameVersion) {
    EXPECT_TRUE(rooms.Connect(
        {.userId = userId, .nickname = "Dear " + userId, .gameVersion = std::move(gameVersion), .region = region}));
}

void TestGame::ConnectChat(std::string statusMessage) {
    chat.Connect({.userId = userId, .gameVersion = "1", .statusMessage = std::move(statusMessage)});
}

void TestGame::Service() {
    rooms.Service();
    chat.Service();
}

const Room& TestGame::CurrentRoom() const {
    // Throws with the user's name, so that a test which expected a room fails with a reason and
    // not on a null pointer.
    if (!rooms.CurrentRoom()) throw Error("{} is in no room", userId);
    return *rooms.CurrentRoom();
}

void TestGame::NoteRooms() {
    // Generic, because the signals differ in their argument types; Note picks the fitting Spell
    // for each argument.
    const auto note = [this](auto& signal, const char* what) { Note(signal, what, *this, reports_); };
    note(rooms.OnConnectedToRegion, "region");
    note(rooms.OnConnected, "connected");
    note(rooms.OnConnectFailed, "connect failed");
    note(rooms.OnConnectionLost, "lost");
    note(rooms.OnDisconnected, "disconnected");
    note(rooms.OnJoinedLobby, "lobby");
    note(rooms.OnLeftLobby, "left lobby");
    note(rooms.OnFriendsFound, "friends");
    note(rooms.OnCreatedRoom, "created");
    note(rooms.OnJoinedRoom, "joined");
    note(rooms.OnCreateRoomFailed, "create failed");
    note(rooms.OnJoinRoomFailed, "join failed");
    note(rooms.OnRoomNotFound, "not found");
    note(rooms.OnLeftRoom, "left");
    note(rooms.OnPlayerJoined, "came");
    note(rooms.OnPlayerLeft, "went");
    note(rooms.OnMasterChanged, "master");
    note(rooms.OnRoomPropertiesChanged, "room");
    note(rooms.OnPlayerPropertiesChanged, "player");
    note(rooms.OnCall, "call");
    // Lists keep coming even when nothing changes, so lines for them would upset the exact
    // comparisons of diaries.
    rooms.OnRoomListUpdated.Subscribe(this, [this] { ++roomLists; });
}

void TestGame::NoteChat() {
    const auto note = [this](auto& signal, const char* what) { Note(signal, what, *this, reports_); };
    note(chat.OnConnected, "chat connected");
    note(chat.OnDisconnected, "chat disconnected");
    note(chat.OnPresence, "status");
    note(chat.OnPrivateMessage, "message");
}

std::optional<DisconnectReason> RawPeer::Drain() {
    // Other events are dropped. The reason is kept in closed_, so later calls return it again.
    while (const auto event = connection_->Poll()) {
        if (event->kind == TransportEvent::Kind::Closed) closed_ = event->reason;
    }
    return closed_;
}

RealtimeFixture::Game& RealtimeFixture::NewGame(const std::string& userId, const TokenSource& tokens) {
    // An empty token source means the user's own valid token. games_ is a list, so the reference
    // stays good as more games are added.
    return games_.emplace_back(std::make_unique<InProcessDialer>(listener_), userId,
                               tokens ? tokens : TokensOf(userId));
}

RealtimeFixture::Game& RealtimeFixture::InLobby(const std::string& userId, Region region, std::string gameVersion) {
    Game& game = NewGame(userId);
    game.Connect(region, std::move(gameVersion));
    // The default span suits links without delay; a delay has to be set after this returns.
    Run();
    EXPECT_TRUE(game.rooms.InLobby()) << userId;
    game.Reports();
    return game;
}

RealtimeFixture::Game& RealtimeFixture::InRoom(const std::string& userId, RoomOptions options,
                                               const std::string& room) {
    Game& game = InLobby(userId);
    game.rooms.JoinOrCreateRoom(room, std::move(options));
    Run();
    EXPECT_TRUE(game.rooms.InRoom()) << userId;
    game.Reports();
    return game;
}

RealtimeFixture::Game& RealtimeFixture::InChat(const std::string& userId, std::string statusMessage) {
    Game& game = NewGame(userId);
    game.ConnectChat(std::move(statusMessage));
    Run();
    // Reading the diary for this check also empties it.
    EXPECT_THAT(game.Reports(), testing::ElementsAre("chat connected"));
    return game;
}

RawPeer RealtimeFixture::NewRawPeer() {
    RawPeer peer(rawLink_);
    // Gives the connection time to open; Drain then discards the opening event.
    Run();
    peer.Drain();
    return peer;
}

RawPeer RealtimeFixture::RawPeerInRoom(const std::string& userId) {
    RawPeer peer = NewRawPeer();
    peer.Send(HelloOf(userId));
    // Sent right behind the hello, without waiting for an answer. The create options let the join
    // succeed when the room does not exist yet.
    peer.Send(to_server::JoinRoom{.name = "room", .create = RoomOptions{}});
    Run();
    return peer;
}

void RealtimeFixture::Run(Duration duration) {
    // Moves in whole frames and rounds up: 25ms takes three frames, and zero takes none.
    for (Duration passed{}; passed < duration; passed += kFrame) {
        // The clock goes first, so that server and games see the same new time. What a game sends
        // in its turn is handled by the server in the next frame.
        clock_.Advance(kFrame);
        server_.Update();
        for (Game& game : games_) game.Service();
    }
}

void RealtimeFixture::ClearReports() {
    // Reports empties the diary as it returns it, so the result can be dropped.
    for (Game& game : games_) game.Reports();
}

}  // namespace fizzwick::services

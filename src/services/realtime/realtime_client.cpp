// The connection, and which handler gets which message.

#include "services/realtime/realtime_client.h"

#include "base/log.h"

namespace fizzwick::services {

RealtimeClient::RealtimeClient(Dialer& dialer, TokenSource tokens) : channel_(dialer, std::move(tokens)) {
    local_.isLocal = true;
}

void RealtimeClient::Service() {
    // Empties the channel's queue, so the handlers and whatever they raise run inside this call.
    while (auto event = channel_.Poll()) {
        if (auto* message = std::get_if<ServerMessage>(&*event)) {
            Dispatch(*message);
        } else {
            // The frame ends here, or a handler that connects again could keep it going for ever.
            return HandleClosed(std::get<ServerChannel::Closed>(*event));
        }
    }
}

bool RealtimeClient::Connect(RealtimeSettings settings) {
    // Connecting, connected or still disconnecting, the call is refused before it touches any
    // setting.
    if (state_ != RealtimeState::Disconnected) return false;
    if (settings.protocol == NetworkProtocol::Tcp) LogInfo("The server takes no TCP for rooms; connecting by UDP");
    settings_ = std::move(settings);
    local_.userId = settings_.userId;
    local_.nickname = settings_.nickname;
    // With no region in the settings the remembered one is used. If that is none too, region_
    // stays none and Welcome fills it in.
    region_ = settings_.region == Region::none ? bestRegion_ : settings_.region;
    state_ = RealtimeState::Connecting;
    channel_.Open({.userId = settings_.userId,
                   .gameVersion = settings_.gameVersion,
                   .service = to_server::ForRooms{region_, settings_.nickname}});
    return true;
}

bool RealtimeClient::ConnectToRegion(Region region, std::string gameVersion) {
    // A copy, so that a refused Connect leaves settings_ as it was. User id and nickname carry
    // over from the last connection.
    RealtimeSettings settings = settings_;
    settings.region = region;
    settings.gameVersion = std::move(gameVersion);
    return Connect(std::move(settings));
}

void RealtimeClient::Disconnect() {
    if (state_ == RealtimeState::Disconnected) return;
    // Marks the close as asked for, which HandleClosed reads. Connect keeps returning false until
    // Service has polled the Closed event.
    state_ = RealtimeState::Disconnecting;
    channel_.Close();
}

void RealtimeClient::SetBestRegion(Region region) {
    bestRegion_ = region;
    storeBestRegion_(region);
}

void RealtimeClient::KeepBestRegion(Region stored, Callback<Region> store) {
    // Does not go through SetBestRegion, which would write the value straight back to the store.
    bestRegion_ = stored;
    storeBestRegion_ = std::move(store);
}

void RealtimeClient::HandleClosed(const ServerChannel::Closed& closed) {
    const bool asked = state_ == RealtimeState::Disconnecting;
    // Set before anything is raised, so that a handler can already call Connect.
    state_ = RealtimeState::Disconnected;
    roomList_.clear();
    joinAfterLeave_.reset();
    lobbyReported_ = false;
    // Taken out first: a look-up that a handler starts below goes into the emptied lookUps_ and is
    // not answered with nullopt here.
    const auto unanswered = std::exchange(lookUps_, {});

    if (!asked) (closed.wasEstablished ? OnConnectionLost : OnConnectFailed).Raise(closed.reason);
    ReportRoomLeft();
    for (const auto& answer : unanswered) answer(std::nullopt);
    OnDisconnected.Raise();
}

void RealtimeClient::Dispatch(ServerMessage& message) {
    // Chat messages have no handler here; and what a room still sends after LeaveRoom no longer concerns us.
    const auto dispatch = [this]<class Message>(Message& typed) {
        // Chosen at compile time for each message type. HandleInRoom wins over Handle, and outside
        // a room its messages are dropped.
        if constexpr (requires(RealtimeClient& client) { client.HandleInRoom(typed); }) {
            if (InRoom()) HandleInRoom(typed);
        } else if constexpr (requires(RealtimeClient& client) { client.Handle(typed); }) {
            Handle(typed);
        }
    };
    std::visit(dispatch, message);
}

void RealtimeClient::Handle(to_client::Welcome& welcome) {
    // Has to be read before region_ is overwritten below. Only a region that the server chose is
    // remembered as the best.
    const bool serverChose = region_ == Region::none;
    local_.userId = std::move(welcome.userId);
    region_ = welcome.region;
    regions_ = std::move(welcome.regions);
    if (serverChose) SetBestRegion(region_);
    OnConnectedToRegion.Raise(region_);
    OnConnected.Raise();
}

}  // namespace fizzwick::services

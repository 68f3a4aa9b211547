#include "online_rig/online_player.h"

#include "base/crypto.h"
#include "base/enum_names.h"
#include "base/error.h"

namespace fizzwick::services {

OnlinePlayer::OnlinePlayer(const ServerAddress& server, std::string name) : clients_(server) {
    const auto lost = [](DisconnectReason reason) { throw Error("disconnected: {}", EnumName(reason)); };
    Rooms().OnConnectFailed.Subscribe(this, lost);
    Rooms().OnConnectionLost.Subscribe(this, lost);
    Chat().OnDisconnected.Subscribe(this, lost);

    const auto connect = [this, name = std::move(name)](const LoginResult& login) {
        Rooms().Connect({.userId = login.PlayFabId, .nickname = name});
    };
    const auto refused = [](const BackendError& error) { throw Error("not signed in: {}", error.Report()); };
    clients_.backend.Send(LoginWithCustomID{clients_.backend.TitleId(), NewGuid(), true}, {this, connect},
                          {this, refused});
}

void OnlinePlayer::Service() {
    clients_.backend.Service();
    Rooms().Service();
    Chat().Service();
}

}  // namespace fizzwick::services

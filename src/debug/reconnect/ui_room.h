#pragma once

// The harness's room screen: the master picks a map and starts the match for everybody in the room.

#include <string>
#include <vector>

#include "debug/reconnect/ui_screen.h"

namespace fizzwick {
class Button;
class Dropdown;
class Label;
class Widget;
namespace services {
struct RoomPlayer;
}
}  // namespace fizzwick

namespace fizzwick::inline MatchReconnect {

/// A row of the room's player list.
class UIRoomPlayer : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Label> Name;
};

class UIRoom : public UIScreen<UIRoom> {
public:
    void Describe(Fields& fields) override;

    void OnStartClicked();
    void OnLeaveClicked();
    static std::string GetPlayerName(const services::RoomPlayer& player);

    /// The room is closed to newcomers once its match starts.
    bool CloseRoomOnStart = true;

private:
    void OnShowScreen(bool first) override;
    void Update() override;
    void UpdatePlayerList();
    void CheckGameStart();

    Ref<Label> roomName_;
    Ref<Button> startButton_;
    Ref<Label> waitingMessage_;
    Ref<Dropdown> mapSelect_;
    Ref<Widget> playerGrid_;
    Ref<UIRoomPlayer> playerTemplate_;
    bool started_ = false;
    std::vector<Ref<UIRoomPlayer>> players_;
};

}  // namespace fizzwick::inline MatchReconnect

#pragma once

// The harness's other screens: connecting, the lobby, making a room, the match and a message box. And the door in and
// out of the harness, which lies beside the menu scene while it is open.

#include <string>
#include <vector>

#include "debug/reconnect/ui_screen.h"

namespace fizzwick {
class Button;
class Dropdown;
class InputField;
class Label;
class Widget;
}  // namespace fizzwick

namespace fizzwick::inline MatchReconnect {

/// Opens the harness from the menus, and closes it again.
class HarnessDoor : public Component {
public:
    static constexpr std::string_view kScene = "ReconnectHarness";

    void Describe(Fields& fields) override;
    static void Open();
    static void Close();
};

class UIConnect : public UIScreen<UIConnect> {
public:
    void Describe(Fields& fields) override;
    void OnConnectClicked();
};

class UIConnecting : public UIScreen<UIConnecting> {
private:
    void OnShowScreen(bool first) override;
    void Update() override;

    double shownAt_ = 0;
};

/// A listed room, to join.
class UILobbyRoom : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Button> Join;
    std::string RoomName;
};

class UILobby : public UIScreen<UILobby> {
public:
    void Describe(Fields& fields) override;
    void OnCreateClicked();
    void OnBackClicked();

private:
    void OnShowScreen(bool first) override;
    void Update() override;
    void RefreshRooms();

    Ref<Widget> roomList_;
    Ref<UILobbyRoom> roomTemplate_;
    Ref<Label> noRooms_;
    std::vector<Ref<UILobbyRoom>> rows_;
    double refreshedAt_ = -1;
};

class UICreate : public UIScreen<UICreate> {
public:
    void Describe(Fields& fields) override;
    void OnCreateClicked();
    void OnBackClicked();

private:
    void Update() override;

    Ref<InputField> roomNameField_;
    Ref<Dropdown> maxPlayers_;
    /// Of the room asked for, until it is there.
    int size_ = 0;
};

/// Over a running match: leave it, save it, or resume a saved one.
class UILeaveGame : public UIScreen<UILeaveGame> {
public:
    void Describe(Fields& fields) override;
    void OnLeaveClicked();

private:
    void OnCreate() override;
    void OnShowScreen(bool first) override;
    void Update() override;

    /// Makes way for the screens after a match.
    Ref<Widget> bar_;
    bool over_ = false;
};

class UIDialog : public UIScreen<UIDialog> {
public:
    void Describe(Fields& fields) override;
    static void Say(const std::string& message);

private:
    Ref<Label> message_;
};

}  // namespace fizzwick::inline MatchReconnect

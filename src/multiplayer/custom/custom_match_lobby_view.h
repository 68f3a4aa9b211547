#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ui.h"
#include "framework/layers/view.h"
#include "services/protocol/realtime/rooms.h"

namespace fizzwick {

class Button;
class CanvasGroup;
class Label;

/// What the custom lobby asks of the main menu, which lies above it and fills this in.
class CustomMatchMenu {
public:
    virtual ~CustomMatchMenu() = default;

    /// Whether the main menu opened the set-up for this device's local players.
    virtual bool CreatingCustomMatchWithLocalPlayers() const = 0;
};

/// A row of the custom lobby's list of players.
class PlayerInRoom : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const services::RoomPlayer& player, bool removable);

    std::string UserID;
    Signal<PlayerInRoom&> OnRemoveButtonClicked;

private:
    void OnEnable() override;

    Ref<Label> nameText_;
    Ref<Button> removeButton_;
};

/// A row of its summary of the rules.
class MatchOption : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const std::string& name, const std::string& value, std::optional<Color> color = {});

private:
    Ref<Label> nameText_;
    Ref<Label> valueText_;
};

/// What lies over the lobby in a custom match: who is there, the rules, and the owner's buttons.
class CustomMatchLobbyView : public View, public CancelHandler {
public:
    void Describe(Fields& fields) override;
    void onShow() override;
    void OnCancel(UiEvent& event) override;

    void UpdatePlayers();
    void UpdateMatchOptions();
    void UpdatePlayerMenuButtonTexts();
    /// The owner's two.
    void SetLobbyButtonStates(bool state);

    /// Those who left while the match ran. Nobody waits for them afterwards.
    std::vector<services::RoomPlayer> DisconnectedPlayers;

private:
    void OnEnable() override;
    void OnPlayerConnectionChanged(const services::RoomPlayer& player, bool connected);

    Ref<Node> playerMenu_;
    Ref<Button> playerMenuButton_;
    Ref<CanvasGroup> playerMenuGroup_;
    Ref<Node> playerButtonParent_;
    Ref<PlayerInRoom> playerInRoomPrefab_;
    Ref<Button> inviteButton_;
    Ref<Button> matchOptionsConfigButton_;
    Ref<Button> matchOptionsButton_;
    Ref<CanvasGroup> matchOptionsGroup_;
    Ref<Node> matchOptionParent_;
    Ref<MatchOption> matchOptionPrefab_;
    Color enabledColor_;
    Color disabledColor_;
    Ref<Button> backButton_;
    bool monitorPlayerConnection_ = false;
};

}  // namespace fizzwick

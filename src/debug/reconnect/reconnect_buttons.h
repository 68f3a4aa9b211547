#pragma once

// The harness's buttons for going back into a match, saving it and resuming it, and the menus' button for going back
// into the last match.

#include "engine/scene.h"

namespace fizzwick {
class Button;
class InputField;
}  // namespace fizzwick

namespace fizzwick::inline MatchReconnect {

/// Rejoins the last match's room, and catches up from a snapshot.
class ReconnectButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Reconnect();
};

/// For the master alone: writes the running match to the file that the field names.
class SaveGameButton : public Component {
public:
    void Describe(Fields& fields) override;
    void SaveGameState();

private:
    void OnStart() override;

    Ref<InputField> inputField_;
};

/// For the master alone: has the room go on from the file that the field names.
class SnapshotJoinButton : public Component {
public:
    void Describe(Fields& fields) override;
    void LoadGameStateFile();

private:
    Ref<InputField> fileNameField_;
};

/// In the game's own menus: back into the last match through the room manager.
class ReconnectTest : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnButtonClicked();
    void OnJoinedPhotonRoom();
    void OnGameStarted(bool lateJoin);
    Routine StartWhenLoaded();

    Ref<Button> button_;
    bool reconnect_ = false;
};

}  // namespace fizzwick::inline MatchReconnect

#pragma once

// An early way to play with a friend: invite a player by user id into a fresh room, accept, and take the whole group
// from that room into matchmaking, the members following the leader by looking for the leader's room.

#include <string>
#include <vector>

#include "base/json_record.h"
#include "engine/scene.h"
#include "framework/layers/layer.h"

namespace fizzwick {

class Button;
class InputField;
class Label;
enum class MessageType;

class DebugFriendInvite : public Component {
public:
    /// The chat body of its invitation. It shares the type of the party's own, which has other members.
    struct InviteRequest {
        std::string Sender;
        std::string RoomName;

        void Members(JsonMembers& member) {
            member("Sender", Sender);
            member("RoomName", RoomName);
        }
    };

    void Describe(Fields& fields) override;

    void OnFriendInviteButtonClicked();
    void OnInviteButtonClicked();
    void OnAcceptClicked();
    void OnFindMatchButton();
    void ResetAll();

private:
    void OnCreate() override;
    void OnReceivedPrivateMessage(MessageType type, const std::string& body);
    void OnJoinedPhotonRoom();
    void OnRoomPropertiesChanged();
    void OnJoinedPhotonLobby();
    void OnFriendListUpdated();
    void OnLayerChange(Layer layer, UIAction action);
    Routine SearchFriend();
    void GoToLobby();

    bool EnableDebugging = false;
    Ref<Node> friendInviteScreen_;
    Ref<InputField> inputField_;
    Ref<Button> inviteButton_;
    Ref<Node> receivedInviteScreen_;
    Ref<Label> inviteText_;
    Ref<Button> acceptButton_;
    Ref<Button> findMatchButton_;

    InviteRequest currentRequest_;
    bool friendRequestInProgress_ = false;
    bool startMatchmake_ = false;
    bool lookForFriend_ = false;
    std::vector<std::string> expectedUsers_;
    RoutineHandle friendsCor_;
    bool layerActive_ = false;
};

}  // namespace fizzwick

#pragma once

// Pieces for showing rooms and their players in a list.

#include <array>
#include <string>
#include <vector>

#include "engine/render.h"
#include "engine/scene.h"

namespace fizzwick {

class Button;
class Image;
class Label;

namespace services {
struct RoomListing;
}

/// A listed room with its rules, and a button to join it.
class LobbySelectView : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const services::RoomListing& room, Callback<> onJoin);

private:
    Ref<Label> lobbyName_;
    Ref<Node> lock_;
    Ref<Label> playerCount_;
    Ref<Label> numberText_;
    Ref<Label> destroyPowerupsText_;
    Ref<Node> bombPowerUpStop_;
    Ref<Node> rangePowerUpStop_;
    Ref<Node> speedPowerUpStop_;
    Ref<Button> joinButton_;
};

/// A listed room in one line.
class RoomButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Refresh(const services::RoomListing& room);

    std::string RoomName;

private:
    Ref<Label> infoText_;
};

/// A name.
class PlayerInfo : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Label> nameText;
};

/// A player's card, with loadout and score.
class LobbyPlayer : public PlayerInfo {
public:
    void Describe(Fields& fields) override;

    void SetName(std::string name);
    /// By GUID. An empty slot shows a question mark.
    void SetIcons(std::string_view abilityA, std::string_view abilityB);
    void SetBackgroundColor(Color color);
    void UpdatePlayer(int winCount, int killCount);

private:
    std::array<Ref<Image>, 2> loadoutIcons_;
    Sprite questionMarkSprite_;
    std::vector<Ref<Image>> backgrounds_;
    std::vector<Ref<Image>> crowns_;
    Ref<Label> killCount_;
};

}  // namespace fizzwick

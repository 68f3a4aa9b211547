#pragma once

// The ranked list of a match's robots, between rounds and after the last.

#include <string>
#include <vector>

#include "engine/scene.h"

namespace fizzwick {

class CrownRow;
class Image;
class Label;
class RobotPortrait;

namespace Simulation {
class Frame;
struct EventRoundFinished;
struct PlayerScore;
struct RuntimePlayer;
struct VuzoraVad;
}  // namespace Simulation

/// What a row offers to do with its player, told the player's name each time the row is filled. The rooms give the one
/// that a row holds, MatchOverPlayerInfo: the button that asks that player to be a friend.
class LadderPlayerAction : public Component {
public:
    virtual void Init(const std::string& userName) = 0;
};

class LadderItemView : public Component {
public:
    void Describe(Fields& fields) override;

    void SetData(const Simulation::Frame& frame, const Simulation::VuzoraVad& robot,
                 const Simulation::PlayerScore& score);

    /// For the rows that are shown. Only they get a portrait.
    void SetPosition(int place) const;

    /// What the row was ranked by.
    int PlayerRef = 0;
    int Score = 0;
    int Kills = 0;
    int SurvivedFrames = 0;
    std::string PlayerName;
    /// The robot's look. Where that is empty, Color is the index of its colours.
    std::string CharacterConfig;
    int Color = 0;

private:
    void SetColorAndCharacter(const Simulation::RuntimePlayer& player);

    Ref<CrownRow> crowns_;
    Ref<RobotPortrait> portrait_;
    Ref<Label> position_;
    Ref<Label> playerName_;
    Ref<Label> kills_;
    Ref<Image> loadoutA_;
    Ref<Image> loadoutB_;
    Ref<LadderPlayerAction> matchOverPlayerInfo_;
    std::vector<Ref<Image>> colorImages_;
};

class LadderView : public Component {
public:
    void Describe(Fields& fields) override;

    /// Makes a row for each robot of the current frame, and shows the best four.
    void GenerateLadder(const Simulation::EventRoundFinished& e);

    /// All rows, best first.
    const std::vector<Ref<LadderItemView>>& LadderList() const { return ladderList_; }

private:
    Ref<Node> ladderContainer_;
    Ref<LadderItemView> myPrefab_;
    std::vector<Ref<LadderItemView>> ladderList_;
};

}  // namespace fizzwick

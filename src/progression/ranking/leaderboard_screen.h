#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "framework/layers/view.h"

namespace fizzwick {

class CharacterComponent;
class RankElement;
enum class Counted;

namespace services {
struct GetLeaderboardResult;
struct PlayerLeaderboardEntry;
}  // namespace services

/// Base of the screens that list the best players of a statistic, and below them the player, if not among them. Where
/// the scene gives it a rig, a row shows its player's robot when it is pressed.
class LeaderboardScreen : public View {
public:
    void Describe(Fields& fields) override;

protected:
    /// Answers that are still due for an earlier call are dropped.
    void UpdateLeaderboard(const std::string& statistic, Counted counted);
    void ClearRows();

    /// The first pad's bumpers in this frame: -1, 0 or 1. They rest while a request is running.
    static int BumperStep();

    /// The top list has its rows, or the player's row was added below them.
    virtual void OnTopListShown() {}
    virtual void OnPlayerAppended() {}

    virtual bool IsListed(const services::PlayerLeaderboardEntry& entry) const;
    virtual void MarkPlayer(RankElement& row) const;
    virtual void HighlightRankElement(RankElement& /*row*/) {}

    Ref<RankElement> rankingElementPrefab_;
    Ref<Node> rankingListContainer_;
    Color playerHighlightColor_;
    std::vector<Ref<RankElement>> rankingElements_;
    /// Empty while the player has no row.
    Ref<RankElement> playerElement_;

private:
    /// Returns whether the player is among the entries.
    bool DisplayRanking(const services::GetLeaderboardResult& result);
    void AddPlayerToLeaderBoard(const services::GetLeaderboardResult& result);
    void DisplayLeaderBoardItem(const services::PlayerLeaderboardEntry& entry);
    void GetCharacterFromPlayer(const std::string& playfabId);

    Ref<CharacterComponent> selectedBotRig_;
    Lifetime currentLoad_;
};

}  // namespace fizzwick

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/localization.h"
#include "engine/render.h"
#include "engine/scene.h"

namespace fizzwick {

class Image;
class Label;
class PodiumSwapper;
class ProgressBar;

/// Reads the player's place on a leaderboard, and writes it into whichever of its widgets it was given.
class RankingDisplayDataGetter : public Owner {
public:
    struct Widgets {
        Ref<Label> currPosition;
        Ref<Label> currPoints;
        /// The least points of this tier and of the next, and the way between them.
        Ref<Label> rankStart;
        Ref<Label> nextRank;
        Ref<ProgressBar> progress;
    };

    RankingDisplayDataGetter(std::string statisticToUse, Widgets widgets)
        : statisticToUse_(std::move(statisticToUse)), widgets_(std::move(widgets)) {}

    /// Calls back with the tier, unless the read fails.
    void Refresh(const Callback<int>& callback);

private:
    void SetStrings(int currPoints, int currentPosition, int currentRank) const;

    std::string statisticToUse_;
    Widgets widgets_;
};

/// The panel with the player's tier. It needs only the name; what else it shows is up to the scene.
class RankDisplay : public Component {
public:
    void Describe(Fields& fields) override;

    /// Asks the backend for the player's points.
    void RefreshDisplay();
    /// Podiums, emblem, name and reward of any tier, at once.
    void RefreshDisplay(int rank);

    /// Switches the parents of the position and of the two thresholds.
    void setActive(bool isActive) const;

private:
    void SetRankName(int rank) const;
    void SetCurrentRankRewards(int rank) const;
    /// Names the tiers of the podiums beside the player's, and hides the tag of one that is not there.
    void NameNeighbour(const Ref<Label>& name, int rank) const;

    RankingDisplayDataGetter::Widgets widgets_;
    Ref<Label> rankName_;
    Ref<Image> rankEmblem_;
    Ref<Label> currentRankRewards_;
    Ref<PodiumSwapper> ps_;
    /// The names over the podiums of the tier below and of the one above, in tags that are their parents.
    Ref<Label> belowName_;
    Ref<Label> aboveName_;
    std::string statisticToUse_ = "RankingPoints";
    /// Both by tier.
    std::vector<Term> rankNames_;
    std::vector<Sprite> rankEmblems_;
    std::optional<RankingDisplayDataGetter> dataGetter_;
};

}  // namespace fizzwick

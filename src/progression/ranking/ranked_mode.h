#pragma once

// What makes a ranked match different from the others.

#include "framework/widgets/highlighted_button.h"

namespace fizzwick {

/// Lets only a lone player in, and hands out last season's reward first.
class RankedModeButton : public ModeButton {
    void OnClicked() override;
    void StartRankedMode();
};

/// Books the penalty for quitting as a ranked match starts. The report of a finished match gives it back.
class RageQuitPenaltyAdder : public Component {
    void OnEnable() override;
    static void AddPaneltyToRankingPoitsStatsistic();
};

}  // namespace fizzwick

/*
 * Builds the ranking shown after a round. GenerateLadder takes the scores from the event, and
 * names, looks and abilities from the current frame, then makes one row per robot in the order
 * Standings gives. Each row is filled by SetData and, if it is to be seen, finished by
 * SetPosition.
 */
#include "match/screens/ladder_view.h"

#include "framework/framework.h"
#include "framework/session/match_game.h"
#include "framework/util/node_helpers.h"
#include "match/hud/robot_info.h"
#include "match/hud/robot_widgets.h"

namespace fizzwick {

void LadderItemView::Describe(Fields& fields) {
    fields.Required("crowns", crowns_);
    fields.Required("portrait", portrait_);
    fields.Required("position", position_);
    fields.Required("playerName", playerName_);
    fields.Required("kills", kills_);
    fields.Required("loadoutA", loadoutA_);
    fields.Required("loadoutB", loadoutB_);
    fields.Required("matchOverPlayerInfo", matchOverPlayerInfo_);
    fields.Optional("colorImages", colorImages_);
}

void LadderItemView::SetData(const Simulation::Frame& frame, const Simulation::VuzoraVad& robot,
                             const Simulation::PlayerScore& score) {
    const Simulation::RuntimePlayer& player = RecordOf(frame, robot.Player());
    // Sets CharacterConfig, which SetPosition needs later for the portrait.
    SetColorAndCharacter(player);
    PlayerRef = robot.Player().Index();
    Score = score.WinCount;
    Kills = score.KillCount;
    SurvivedFrames = score.SurvivedFrames;
    PlayerName = NameOf(frame, robot);
    playerName_->SetText(PlayerName);
    // Crowns are shown as wins out of those required, for example 2 of 3.
    crowns_->Show(score.WinCount, frame.RuntimeConfig().WinsRequired);
    kills_->SetText(std::to_string(score.KillCount));
    loadoutA_->SetSprite(AbilityIcon(player.AbilityA));
    loadoutB_->SetSprite(AbilityIcon(player.AbilityB));
    matchOverPlayerInfo_->Init(PlayerName);
}

void LadderItemView::SetColorAndCharacter(const Simulation::RuntimePlayer& player) {
    CharacterConfig = player.CharacterConfig;
    // A player with a character config gets colour 0 here; the player's own colour is kept only
    // without one.
    Color = CharacterConfig.empty() ? player.Color : 0;
    // Without a body colour the images keep the colour they have.
    if (const auto color = BodyColorOf(player)) {
        for (const Ref<Image>& image : colorImages_) image->color = *color;
    }
}

// Call after SetData, or the portrait is drawn from a CharacterConfig not yet filled in.
void LadderItemView::SetPosition(int place) const {
    position_->SetText(std::to_string(place));
    // Never set back to another colour, which suits rows that are created anew for each ladder.
    if (place == 1) position_->color = Theme::Get().action;
    portrait_->Show(CharacterConfig);
}

void LadderView::Describe(Fields& fields) {
    fields.Required("LadderContainer", ladderContainer_);
    fields.Required("MyPrefab", myPrefab_);
}

void LadderView::GenerateLadder(const Simulation::EventRoundFinished& e) {
    constexpr int kRowsShown = 4;
    // The old rows go at once, and the list is cleared with them so that it keeps no references to
    // destroyed rows.
    TransformExtensions::DestroyImmediateChildren(*ladderContainer_);
    ladderList_.clear();

    const Simulation::Frame& frame = CurrentFrame();
    // Places simply count up from 1, so robots with equal scores still get different numbers.
    for (int place = 1; const Simulation::VuzoraVad* robot : Standings(frame, e.ScoreContainer)) {
        const Ref<LadderItemView> row = ladderList_.emplace_back(Instantiate(myPrefab_, *ladderContainer_));
        row->SetData(frame, *robot, e.ScoreContainer.Data(robot->Player()));
        // With six robots, places 1 to 4 are shown. The rows for 5 and 6 are hidden without a
        // position or portrait, but stay in ladderList_ with their scores.
        place <= kRowsShown ? row->SetPosition(place) : row->SetActive(false);
        ++place;
    }
}

}  // namespace fizzwick

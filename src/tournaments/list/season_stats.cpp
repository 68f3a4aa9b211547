/*
 * Shows the player's figures and prizes for the season. Load has the client fetch the season
 * profile, with the loading indicator up meanwhile, and BindData then reads it from the client;
 * nothing is passed between the two. Three labels get composed texts, and the winnings go to a
 * list whose rows show the kind, id and amount of a prize.
 */
#include "tournaments/list/season_stats.h"

#include "engine/localization.h"
#include "framework/framework.h"

namespace fizzwick {

namespace {

/// The term of the kind of prize.
const char* TitleOf(services::TournamentItemType type) {
    using enum services::TournamentItemType;
    switch (type) {
        case VirtualCurrency: return "Tournament/ItemTypes/Currency";
        case StoreItem: return "Tournament/ItemTypes/Item";
        case ExternalVirtualCurrency: return "Tournament/ItemTypes/ExternalCurrency";
        case ExternalStoreItem: return "Tournament/ItemTypes/ExternalItem";
        // A kind without a term of its own still gets a title.
        default: return "Tournament/ItemTypes/Unknown";
    }
}

// A name that has to wrap keeps its figure on its last line, behind a space that does not break.
Composer Figure(std::string_view term, int value) {
    // The term is copied into the lambda because the view may no longer be valid when the text is
    // composed. Translation happens at that point too, not here. With the value 12 and a term that
    // reads "Played", the text is "Played:", the fixed space and a bold 12.
    return [term = std::string(term), value] { return fmt::format("{}:\u00A0<b>{}</b>", Translate(term), value); };
}

}  // namespace

void GUITournamentSeasonWinningsListItem::Describe(Fields& fields) {
    fields.Required("itemTitle", itemTitle_);
    fields.Required("itemId", itemId_);
    fields.Required("itemAmount", itemAmount_);
}

void GUITournamentSeasonWinningsListItem::OnInitializeItem(const Item& item) {
    itemTitle_->SetTerm(TitleOf(item.ItemType));
    itemId_->SetText(std::to_string(item.ItemId));
    itemAmount_->SetText(std::to_string(item.Amount));
}

void GUITournamentSeasonStatsScreen::Describe(Fields& fields) {
    fields.Required("statsContainer", loading_.content);
    fields.Required("loadingIndicator", loading_.indicator);
    fields.Required("statTournamentsPlayed", statTournamentsPlayed_);
    fields.Required("statTournamentsWon", statTournamentsWon_);
    fields.Required("statGameSessionPlayed", statGameSessionPlayed_);
    fields.Required("seasonWinningsList", seasonWinningsList_);
}

Routine GUITournamentSeasonStatsScreen::Load() {
    services::SpindrelClient& client = Spindrel().Client;
    loading_.Show(true);
    co_await Done(client.LoadUserSeasonProfile(client.User.UserId, client.Season.Season));
    loading_.Show(false);
    BindData();
}

void GUITournamentSeasonStatsScreen::BindData() {
    const auto& profile = Spindrel().Client.Season.UserSeasonProfile;
    // Without a profile after the load, the labels and the list stay as they were.
    if (!profile) return;
    // The figure comes from the first entry alone. Calling front() on an empty vector is
    // undefined, so a profile without entries gives 0.
    const int games =
        profile->GameSessionTypeCountStats.empty() ? 0 : profile->GameSessionTypeCountStats.front().TotalGames;
    statTournamentsPlayed_->Compose(Figure("Tournament/Screens/TournamentsPlayed", profile->TournamentsPlayedCount));
    statTournamentsWon_->Compose(Figure("Tournament/Screens/TournamentsWon", profile->TournamentsWinCount));
    statGameSessionPlayed_->Compose(Figure("Tournament/Screens/GamesPlayed", games));
    seasonWinningsList_->InitializeList(profile->TournamentWinnings);
}

}  // namespace fizzwick

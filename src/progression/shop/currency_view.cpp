/*
 * Writes one currency's balance into a label, and again on each inventory update. Three kinds are
 * read straight from the inventory; diamonds need a request to the backend, so their text arrives
 * later, and requestInProgress_ lets only one request run at a time.
 */
#include "progression/shop/currency_view.h"

#include "backend/play_fab_manager.h"
#include "framework/framework.h"

namespace fizzwick {

void CurrencyView::Describe(Fields& fields) {
    fields.Required("currencyText", currencyText_);
    fields.Required("currencyType", currencyType_);
}

void CurrencyView::OnEnable() {
    Listen(Events::Instance()->OnInventoryUpdate, &CurrencyView::UpdateCurrencyCount);
    // The event only reports later changes, so the label is also updated at once.
    UpdateCurrencyCount();
}

void CurrencyView::UpdateCurrencyCount() {
    const PlayerInventory& inventory = PlayFabManager::Instance()->Inventory;
    switch (currencyType_) {
        case CurrencyType::Gold: return currencyText_->SetText(std::to_string(inventory.CurrencyGold));
        case CurrencyType::Cores: return currencyText_->SetText(std::to_string(inventory.CurrencyCores));
        case CurrencyType::Tickets: return currencyText_->SetText(std::to_string(inventory.CurrencyTournamentTickets));
        case CurrencyType::Diamonds: return RequestDiamonds();
    }
}

void CurrencyView::RequestDiamonds() {
    using Result = services::GetLeaderboardResult;
    // The order matters: the flag is set only once logged in, since without a request no answer
    // would clear it.
    if (!PlayFabManager::Client().IsLoggedIn() || std::exchange(requestInProgress_, true)) return;
    const auto answered = [this](const Result& result) {
        requestInProgress_ = false;
        // An empty leaderboard leaves the label as it was.
        if (!result.Leaderboard.empty()) currencyText_->SetText(std::to_string(result.Leaderboard.front().StatValue));
    };
    const auto failed = [this] {
        requestInProgress_ = false;
        currencyText_->SetText("***");
    };
    PlayFabManager::Instance()->Send(services::GetLeaderboardAroundPlayer{"Event", {}, 1},
                                     Callback<const Result&>(this, answered),
                                     Callback<const services::BackendError&>(this, failed), Counted::No);
}

}  // namespace fizzwick

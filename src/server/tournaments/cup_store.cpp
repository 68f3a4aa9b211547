/*
 * Keeps each cup as one row of JSON and moves it on as it is read: Find parses the state, lets
 * Advance run it up to `now`, and writes it back if the text changed. Save compares the new status
 * with the stored one and, on a change, sends the fees or prizes due to the accounts of the users
 * concerned. Current first adds the next cup of each series and then loads the open ones, so a
 * mere listing may start, end or pay out a cup.
 */
#include "server/tournaments/cup_store.h"

#include "server/backend/refusal.h"
#include "server/backend/world.h"
#include "server/economy/inventory.h"

namespace fizzwick::server {
namespace {

using namespace services;

constexpr int kPlayedListed = 8;

int64_t UserIdOf(Player& player) {
    const std::optional<Row> row =
        player.store.QueryOne("SELECT id FROM tournament_users WHERE player = ?", {player.id});
    if (!row) throw Refusal(ErrorCode::Forbidden, "Log in to the tournaments first.");
    return row->Integer(0);
}

// A canceled cup counts, because cancelling happens at the start, when those left out are due
// their fees.
bool HasStarted(TournamentStatus status) {
    return status == TournamentStatus::Running || status == TournamentStatus::Finished ||
           status == TournamentStatus::Canceled;
}

// A prize that is not in the catalogue is credited as a currency under its own id. An item's
// number is its position in the catalogue, counted from one, and a currency's is 0.
UserSeasonProfile::PrizeItem Give(Player& player, const TournamentItem& prize) {
    const CatalogItem* item = player.content.FindItem(prize.ExternalId);
    if (!item) {
        Inventory(player).Credit(prize.ExternalId, prize.Amount);
        return {TournamentItemType::ExternalVirtualCurrency, 0, prize.ExternalId, prize.Amount};
    }
    for (int i = 0; i < prize.Amount; ++i) Inventory(player).Grant(prize.ExternalId);
    return {TournamentItemType::ExternalStoreItem, item - player.content.catalog.data() + 1, prize.ExternalId,
            prize.Amount};
}

}  // namespace

Entrant::Entrant(Player& account) : player(account), id(UserIdOf(account)), now(std::chrono::seconds(account.now)) {}

bool Entrant::Administers(const Cup& cup) const {
    return player.IsDeveloper() || std::ranges::count(cup.rules.administrators, player.id) > 0;
}

// Reads the rows that Award writes: a good enough place in the current season, by a team that
// checked in at least once.
bool Entrant::IsInvitedTo(const Cup& cup) const {
    return player.store
        .QueryOne("SELECT 1 FROM tournament_places WHERE user = ? AND season = ? AND place <= ? AND appeared",
                  {id, player.content.calendar.SeasonAt(player.now), cup.rules.invitesUpToPlace})
        .has_value();
}

std::optional<Cup> Entrant::Find(int64_t cupId) const {
    const std::optional<Row> row = player.store.QueryOne("SELECT state FROM tournaments WHERE id = ?", {cupId});
    if (!row) return std::nullopt;
    Cup cup = ReadJson<Cup>(row->Text(0));
    // Schedule writes the state before the row has an id, and Save needs the id to find the row.
    cup.id = cupId;
    if (cup.HasEnded()) return cup;

    // Taken before Advance, which may change it: Save pays by the difference.
    const TournamentStatus before = cup.status;
    Advance(cup, now);
    if (WriteJson(cup) != row->Text(0)) Save(cup, before);
    return cup;
}

Cup Entrant::Load(int64_t cupId) const {
    std::optional<Cup> cup = Find(cupId);
    if (!cup) throw Refusal(ErrorCode::NotFound, "There is no such tournament.");
    return std::move(*cup);
}

// Payments are made in the same transaction as the change of status that calls for them, and so exactly once.
void Entrant::Save(const Cup& cup, TournamentStatus before) const {
    player.store.Run("UPDATE tournaments SET state = ?, ended = ? WHERE id = ?",
                     {WriteJson(cup), cup.HasEnded(), cup.id});
    if (cup.status == before) return;
    // Holds also when one read takes a cup from sign-up right to Finished. Those left out are no
    // longer in cup.teams, so the loop below does not pay them again.
    if (HasStarted(cup.status) && !HasStarted(before)) Refund(cup, cup.leftOut);
    for (const Team& team : cup.teams) {
        if (cup.status == TournamentStatus::Canceled) Refund(cup, team.users);
        if (cup.status == TournamentStatus::Finished) Award(cup, team);
    }
}

void Entrant::Refund(const Cup& cup, const std::vector<int64_t>& users) const {
    for (const int64_t user : users) {
        Player account = AccountOf(user);
        Inventory(account).Credit(kTickets, cup.rules.fee);
    }
}

void Entrant::Award(const Cup& cup, const Team& team) const {
    const int season = player.content.calendar.SeasonAt(player.now);
    for (const int64_t user : team.users) {
        Player account = AccountOf(user);
        std::vector<UserSeasonProfile::PrizeItem> won;
        for (const TournamentPrize& prize : cup.rules.prizes) {
            // Both ends count, and prizes add up: with one for places 1 to 1 and one for 1 to 3,
            // the winner gets both.
            if (!team.appeared || team.finalPlace < prize.FromPlace || team.finalPlace > prize.ToPlace) continue;
            for (const TournamentItem& item : prize.Items) won.push_back(Give(account, item));
        }
        // Stored even without a prize, since Played lists cups by these rows.
        player.store.Run(
            "INSERT INTO tournament_places (user, tournament, season, place, appeared, prizes) VALUES (?, ?, ?, ?, ?, "
            "?)",
            {user, cup.id, season, team.finalPlace, team.appeared, WriteJson(won)});
    }
}

/// The next one whose sign-up has not closed.
void Entrant::Schedule(const SeriesRules& series) const {
    const int64_t every = series.everyMinutes * int64_t{60};
    const int64_t offset = series.offsetMinutes * int64_t{60};
    // Every 60 minutes with an offset of 15, at 10000 seconds: 9100 / 3600 * 3600 + 900 = 8100, so
    // the first start tried is 11700. everyMinutes must not be 0.
    int64_t start = (player.now - offset) / every * every + offset;
    Cup cup{.rules = series};
    do {
        start += every;
        cup.start = UtcTime(std::chrono::seconds(start));
    } while (cup.SignUpCloses() <= now);
    player.store.Run("INSERT OR IGNORE INTO tournaments (series, start, ended, state) VALUES (?, ?, 0, ?)",
                     {series.key, start, WriteJson(cup)});
}

std::vector<Cup> Entrant::Current() const {
    for (const SeriesRules& series : player.content.tournaments) Schedule(series);
    std::vector<Cup> cups;
    for (const Row& row : player.store.Query("SELECT id FROM tournaments WHERE ended = 0")) {
        // Loading can end a cup that the query still found open.
        if (Cup cup = Load(row.Integer(0)); !cup.HasEnded()) cups.push_back(std::move(cup));
    }
    return cups;
}

std::vector<Cup> Entrant::Played() const {
    std::vector<Cup> cups;
    for (const Row& row :
         player.store.Query("SELECT tournament FROM tournament_places WHERE user = ? ORDER BY tournament DESC LIMIT ?",
                            {id, kPlayedListed})) {
        cups.push_back(Load(row.Integer(0)));
    }
    return cups;
}

std::string Entrant::NickOf(int64_t userId) const {
    // An unknown id makes value() throw, so the user must have a row.
    return player.store.QueryOne("SELECT nick FROM tournament_users WHERE id = ?", {userId}).value().Text(0);
}

Player Entrant::AccountOf(int64_t userId) const {
    return {player.world,
            player.store.QueryOne("SELECT player FROM tournament_users WHERE id = ?", {userId}).value().Text(0)};
}

}  // namespace fizzwick::server

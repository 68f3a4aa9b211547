/*
 * Keeps a player's daily quests and pays out the finished ones. Each call builds a QuestLog, whose
 * constructor loads the note and the stored stats, measures the held quests and, on a new day,
 * fills the empty slots, so even a plain read can write. The actions then change the note in
 * memory and save it themselves. The stats have to be loaded before anything is measured or drawn,
 * since both steps count from them.
 */
#include "server/progression/quests.h"

#include <algorithm>

#include "server/backend/routes.h"
#include "server/economy/inventory.h"
#include "server/progression/levels.h"
#include "server/progression/seasons.h"

namespace fizzwick::server {
namespace {

using namespace services;

struct QuestNote {
    static constexpr std::string_view kKey = "quests";

    int boughtSlots = 0;
    int64_t refilledOnDay = -1;
    int64_t rerolledOnDay = -1;
    /// Newest last. Each is a copy, and outlasts a change of the pool.
    std::vector<Quest> quests;

    void Members(JsonMembers& member) {
        member("boughtSlots", boughtSlots);
        member("refilledOnDay", refilledOnDay);
        member("rerolledOnDay", rerolledOnDay);
        member("quests", quests);
    }
};

/// A player's quests, measured, and refilled if a new day has begun.
class QuestLog {
public:
    explicit QuestLog(Player& player)
        : player_(player), today_(player.content.calendar.DayAt(player.now)), note_(player.Load<QuestNote>()) {
        const std::string stats = player.Read(DataArea::User, kPlayerStatsKey).value_or("");
        stats_ = TryReadJson<StoredStats>(stats).value_or(StoredStats{}).playerStats;
        for (Quest& quest : note_.quests) Measure(quest);
        if (note_.refilledOnDay < today_) Refill();
    }

    QuestInventory Describe() const { return {note_.quests, Slots()}; }

    /// False unless the quest is held and done.
    bool Redeem(std::string_view name) {
        const auto quest = std::ranges::find(note_.quests, name, &Quest::name);
        if (quest == note_.quests.end() || !quest->completed) return false;
        AddSeasonPoints(player_, quest->seasonPoints);
        for (const std::string& itemId : quest->rewards) {
            // The quest is a stored copy, so an item it names may since have left the content;
            // such an item is passed over.
            if (player_.content.FindItem(itemId)) Inventory(player_).Grant(itemId);
        }
        // Erasing the quest makes a second call for it return false. Its slot stays empty until a
        // later day's refill.
        note_.quests.erase(quest);
        player_.Save(note_);
        return true;
    }

    void Reroll(std::string_view name) {
        if (!Holds(name)) throw Refusal(ErrorCode::NotFound, "You have no such quest.");
        if (note_.rerolledOnDay >= today_) throw Refusal(ErrorCode::NotAllowed, "You can swap one quest a day.");
        note_.rerolledOnDay = today_;
        // Drawn while the old quest is still held, which gives it weight zero, so the swap cannot
        // bring the same quest back.
        DrawQuest();
        std::erase_if(note_.quests, [&](const Quest& quest) { return quest.name == name; });
        player_.Save(note_);
    }

    void BuySlot() {
        if (Slots() >= player_.content.quests.maxSlots) throw Refusal(ErrorCode::NotAllowed, "All slots are unlocked.");
        Inventory(player_).Charge(kCoins, player_.content.prices.UnlockQuestSlotPrice);
        ++note_.boughtSlots;
        // Fills the new slot alone; slots emptied by redeeming still wait for a new day.
        DrawQuest();
        player_.Save(note_);
    }

private:
    int Slots() const {
        // With 3 starting slots, 1 bought and a maximum of 5 this gives 4. The cap also holds if
        // the maximum is later set below what a player has bought.
        return std::min(player_.content.quests.startingSlots + note_.boughtSlots, player_.content.quests.maxSlots);
    }

    bool Holds(std::string_view name) const { return std::ranges::count(note_.quests, name, &Quest::name) > 0; }

    int Count(std::string_view stat) const {
        const auto found = std::ranges::find(stats_, stat, &StoredStat::playerStatString);
        return found == stats_.end() ? 0 : std::max(found->intValue, 0);
    }

    // A stat at 120 when the quest was drawn and 130 now, with a target of 25, gives a value of 10
    // and a progress of 0.4. A stat below its starting value counts as 0, and one past the target
    // stops there, so equality is enough for completion. The target must be above zero, as it is
    // the divisor.
    void Measure(Quest& quest) const {
        const int gained = Count(quest.playerStatString) - quest.playerStatValueWhenCreated;
        quest.currentValue = std::clamp(gained, 0, quest.targetValue);
        quest.progress = static_cast<float>(quest.currentValue) / static_cast<float>(quest.targetValue);
        quest.completed = quest.currentValue == quest.targetValue;
    }

    void Refill() {
        while (std::ssize(note_.quests) < Slots()) DrawQuest();
        note_.refilledOnDay = today_;
        player_.Save(note_);
    }

    /// The pool has more quests for any level than there are slots.
    void DrawQuest() {
        const std::vector<Quest>& pool = player_.content.quests.pool;
        const int level = LoadProgress(player_).CurrentLevel;
        // One weight per pool entry, in pool order, so that the drawn index fits the pool. Locked
        // and held quests get 0 rather than being left out, which would shift the positions.
        std::vector<double> weights;
        weights.reserve(pool.size());
        for (const Quest& quest : pool)
            weights.push_back(quest.unlockLvl > level || Holds(quest.name) ? 0 : quest.dropWeight);
        Quest quest = pool[player_.world.Draw(weights)];
        quest.enabled = true;
        quest.playerStatValueWhenCreated = Count(quest.playerStatString);
        note_.quests.push_back(std::move(quest));
    }

    Player& player_;
    int64_t today_;
    QuestNote note_;
    std::vector<StoredStat> stats_;
};

QuestInventory ReadQuests(Player& player) {
    return QuestLog(player).Describe();
}

bool Redeem(CloudCall& call) {
    const bool redeemed = QuestLog(call.player).Redeem(call.Argument<std::string>("questName"));
    if (!redeemed) call.Log("That quest is not finished, or was already collected.");
    return redeemed;
}

void Reroll(CloudCall& call) {
    QuestLog(call.player).Reroll(call.Argument<std::string>("questName"));
}

}  // namespace

void AddQuestRoutes(Routes& routes) {
    // Looking at the quests is what brings them up to date, so these are all one.
    for (const char* name : {"GetQuestInventory", "CheckQuestInventory", "SetQuestInventory", "UpdateQuestInventory"}) {
        routes.AddFunction(name, ReadQuests);
    }
    routes.AddFunction("redeemQuest", Redeem);
    routes.AddFunction("rerollQuest", Reroll);
    routes.AddFunction("UnlockQuestSlot", [](Player& player) { QuestLog(player).BuySlot(); });
}

}  // namespace fizzwick::server

/*
 * Shows what a tournament awards: a toggle for each range of places, the items behind the chosen
 * one, and a picture. Choosing a toggle clears the item lists and rebuilds them from the prize
 * stored in the button. Containers are opened into guaranteed contents and chances, bundles are
 * unfolded recursively, and currencies are resolved through a fixed table, until each entry ends
 * as one row with name, count and icon. The picture is loaded by a separate routine and does not
 * hold up the rows.
 */
#include "tournaments/prizes/rewards_container.h"

#include "backend/play_fab_manager.h"
#include "backend/records/body_part.h"
#include "engine/host.h"
#include "framework/collections/sprite_collection_database.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "progression/robot/character_creator.h"
#include "progression/robot/rig_helpers.h"
#include "tournaments/kit/resource_cache.h"

namespace fizzwick {

namespace {

// Bounds the recursion in CreateItemDetail, so a bundle that contains itself ends in a warning
// instead of an endless descent.
constexpr int kDeepestBundle = 8;

// Ties a currency's code to the term and the icon that a row needs.
struct Currency {
    std::string_view code;
    /// Its term.
    const char* name;
    SpriteKeys icon;
};

constexpr Currency kCurrencies[] = {
    {"AU", "Tournament/Currencies/Cores", SpriteKeys::Core},
    {"GO", "Tournament/Currencies/Coins", SpriteKeys::Coin},
    {"NC", "Tournament/Currencies/NCoins", SpriteKeys::NCoin},
    {"TT", "Tournament/Currencies/Tickets", SpriteKeys::TournamentTicket},
    {"RP", "Tournament/Currencies/RankingPoints", SpriteKeys::RpIcon},
    {"DI", "Tournament/Currencies/Diamonds", SpriteKeys::Diamonds},
};

/// Null for an unknown code, and for the coins that this platform does not use.
const Currency* FindCurrency(std::string_view code) {
    // On the Switch "GO" is left out and "NC" is found; on other platforms it is the reverse. The
    // pointer returned leads into the static table, so it stays valid.
    const std::string_view foreignCoins = Host::Current().GetPlatform() == Platform::Switch ? "GO" : "NC";
    const auto currency = std::ranges::find(kCurrencies, code, &Currency::code);
    return currency == std::end(kCurrencies) || code == foreignCoins ? nullptr : currency;
}

/// Adds to the entry of that name, which keeps the order of first mention.
template <class Number>
void Sum(std::vector<std::pair<std::string, Number>>& sums, const std::string& name, Number value) {
    // Adding "a" 2, "b" 1 and "a" 3 gives "a" 5 and "b" 1. A new name starts from 0, so both cases
    // end in the same addition.
    const auto entry = std::ranges::find(sums, name, &std::pair<std::string, Number>::first);
    (entry == sums.end() ? sums.emplace_back(name, 0) : *entry).second += value;
}

void PutSwatch(const std::string& colorId, Node& icon) {
    const Config& config = *Config::Instance();
    const SpriteCollectionDatabase& sprites = *SpriteCollectionDatabase::Instance();
    // Base colours are tried first and have a template of their own. Any other id gets the
    // emission template, which keeps its own colour if the id is not found there either.
    if (const auto paint = std::ranges::find(config.botBaseColors, colorId, &BotBaseColor::id);
        paint != config.botBaseColors.end()) {
        return Instantiate(sprites.GetBaseColorTemplateForUi(), icon)->Get<SprayCanUI>()->SetColor(*paint);
    }
    const Ref<Node> swatch = Instantiate(sprites.GetEmissionColorTemplateForUi(), icon);
    const auto glow = std::ranges::find(config.botEmissionColors, colorId, &BotEmissionColor::id);
    if (glow != config.botEmissionColors.end()) swatch->Get<SprayCanUI>()->SetColor(*glow);
}

bool IsBodySlot(std::string_view itemClass) {
    // Compares with the names of the enum's members, so a new body slot is recognized without a
    // change here.
    return std::ranges::any_of(EnumMembers<BodySlots>(),
                               [&](const EnumMember& slot) { return EqualsIgnoringCase(slot.name, itemClass); });
}

// Expects the class in lower case, as CreateItemDetail passes it, because it is compared with
// lower-case literals. An empty sprite stands for no icon, which RewardItemDetail can display.
Sprite IconOf(const services::CatalogItem& item, const std::string& itemClass) {
    const SpriteCollectionDatabase& sprites = *SpriteCollectionDatabase::Instance();
    if (itemClass == "lootbox") return sprites.GetLootBoxSprite();
    if (IsBodySlot(itemClass)) {
        const Ref<BodyPart> part = CharacterCreator::Instance()->FindBodyPart(item.ItemId);
        return part ? part->Icon() : Sprite();
    }
    if (itemClass == "boost") {
        // The order matters for ids that contain both: "xp_special" also contains "sp" but is an
        // XP boost.
        if (Contains(ToLower(item.ItemId), "xp")) return sprites.GetXpBoostSprite();
        if (Contains(ToLower(item.ItemId), "sp")) return sprites.GetSpBoostSprite();
        LogError("[RewardsContainer] Unhandled boost item: {}", item.ItemId);
    } else {
        LogError("[RewardContainer] Unknown item class: {}", item.ItemClass.empty() ? "null" : item.ItemClass);
    }
    return {};
}

}  // namespace

void RewardRankButton::Describe(Fields& fields) {
    fields.Needs<Toggle>();
}

void RewardRankButton::Init(const std::string& buttonText, services::TournamentPrize prize,
                            Callback<const RewardRankButton&> callback) {
    buttonText_ = buttonText;
    Prize = std::move(prize);
    Get<Toggle>()->SetText(buttonText);
    Listen(Get<Toggle>()->onValueChanged, [this, callback = std::move(callback)](bool on) {
        // Switching off is not passed on, so changing from one rank to another rebuilds the items
        // once, for the new one.
        if (on) callback(*this);
    });
}

void RewardRankButton::Choose() const {
    // Goes through the toggle instead of the callback, so that its look and the shown prize change
    // together. Init has to have attached the listener before.
    Get<Toggle>()->SetOn(true);
}

void RewardItemDetail::Describe(Fields& fields) {
    fields.Required("nameText", nameText_);
    fields.Required("countText", countText_);
    fields.Required("iconImage", iconImage_);
}

void RewardItemDetail::Init(std::string name, int count, const Sprite& icon) {
    nameText_->SetText(std::move(name));
    countText_->SetText(std::to_string(count));
    iconImage_->SetSprite(icon);
    // Without a sprite the image is made transparent, so that no blank box appears in the row.
    iconImage_->color.a = icon ? 1 : 0;
}

Node& RewardItemDetail::IconTransform() const {
    // Gives PutSwatch the node to hang a swatch under, in place of a sprite.
    return iconImage_->GetNode();
}

void RewardsContainer::Describe(Fields& fields) {
    fields.Required("rewardRankButtonTemplate", rewardRankButtonTemplate_);
    fields.Required("rewardRankButtonParent", rewardRankButtonParent_);
    fields.Required("rewardItemDetailTemplate", rewardItemDetailTemplate_);
    fields.Required("headlineText", headlineText_);
    fields.Required("guaranteedParent", guaranteedParent_);
    fields.Required("randomParent", randomParent_);
    fields.Required("randomHeadline", randomHeadline_);
    fields.Required("loadingImage", loadingImage_);
    fields.Required("specialRewardImage", specialRewardImage_);
    fields.Required("defaultSprite", defaultSprite_);
    fields.Action("SetSelectedObject", [this] { Focus(firstCreatedRewardRankButton_); });
}

void RewardsContainer::BindData(const TournamentPtr& tournament) {
    rewardRankButtonParent_->DestroyChildren();
    // The old buttons have just been destroyed, so the reference must not outlive them; it is also
    // what tells the loop which button is the first.
    firstCreatedRewardRankButton_ = nullptr;
    for (const services::TournamentPrize& prize : tournament->Prizes) {
        const Ref<RewardRankButton> button = Instantiate(rewardRankButtonTemplate_, *rewardRankButtonParent_);
        // A range from 1 to 1 reads "1", and one from 4 to 8 reads "4-8".
        const std::string places = prize.FromPlace == prize.ToPlace
                                       ? std::to_string(prize.FromPlace)
                                       : fmt::format("{}-{}", prize.FromPlace, prize.ToPlace);
        button->Init(Translate("Tournament/Hub/PlacePrize", places), prize,
                     {this, &RewardsContainer::OnRewardRankButtonClicked});
        if (!firstCreatedRewardRankButton_) firstCreatedRewardRankButton_ = button;
    }
    if (firstCreatedRewardRankButton_) firstCreatedRewardRankButton_->Choose();
    ShowSpecialImage(*tournament);
}

void RewardsContainer::OnRewardRankButtonClicked(const RewardRankButton& button) {
    guaranteedParent_->DestroyChildren();
    randomParent_->DestroyChildren();
    // The random part starts hidden for every rank; ListChances shows it when a container calls
    // for it.
    randomHeadline_->SetActive(false);
    randomParent_->SetActive(false);
    headlineText_->SetText(button.ButtonText());
    for (const services::TournamentItem& prize : button.Prize.Items) {
        const services::CatalogItem* item = PlayFabManager::Instance()->GetItem(prize.ExternalId);
        // A container is replaced by its contents, except for the item "lootbox", which stays a
        // single row. Ids that are not in the catalog also take the other branch, where they may
        // turn out to be currency codes.
        if (item && item->Container && !EqualsIgnoringCase(prize.ExternalId, "lootbox")) {
            OpenUp(*item, prize.Amount);
        } else {
            CreateItemDetail(prize.ExternalId, prize.Amount, *guaranteedParent_);
        }
    }
}

void RewardsContainer::OpenUp(const services::CatalogItem& box, int amount) {
    CreateCurrency(box.Container->VirtualCurrencyContents, amount, *guaranteedParent_);
    if (box.HasTag("contentBreakdown")) ListChances(box, amount);
    Amounts counts;
    // Repeated ids become one row: an item listed twice in a container that is awarded 2 times is
    // shown once with the count 4.
    for (const std::string& itemId : box.Container->ItemContents) Sum(counts, itemId, amount);
    for (const auto& [itemId, count] : counts) CreateItemDetail(itemId, count, *guaranteedParent_);
}

void RewardsContainer::ListChances(const services::CatalogItem& box, int amount) {
    randomHeadline_->SetActive(true);
    randomParent_->SetActive(true);
    const auto& tableIds = box.Container->ResultTableContents;
    // Of the container's tables, the first with "_main" in its id is the one broken down.
    const auto tableId = std::ranges::find_if(tableIds, [](const std::string& id) { return Contains(id, "_main"); });
    if (tableId == tableIds.end()) return;
    const auto& tables = PlayFabManager::Instance()->DropTables.Tables;
    const auto table = std::ranges::find(tables, *tableId, &services::DropTable::TableId);
    if (table == tables.end()) return;

    std::vector<std::pair<std::string, float>> chances;
    // Several nodes may yield the same item, and their chances add up: 0.1 and 0.05 make one row
    // with 15.0%. The chance is not scaled by the amount, which appears as the row's count.
    for (const services::DropTableNode& node : table->Nodes) Sum(chances, node.ResultItem, node.DropChance);
    for (const auto& [itemId, chance] : chances) CreateItemDetail(itemId, amount, *randomParent_, chance);
}

void RewardsContainer::CreateCurrency(const Amounts& contents, int multiplier, Node& parent) const {
    for (const auto& [code, amount] : contents) {
        if (const Currency* currency = FindCurrency(code)) {
            // The multiplier is how often the source is awarded: contents of 50 in 3 boxes make
            // 150. A code that is not found is logged and the others are still shown.
            Instantiate(rewardItemDetailTemplate_, parent)
                ->Init(Translate(currency->name), amount * multiplier,
                       SpriteCollectionDatabase::Instance()->GetCommonSpriteByKey(currency->icon));
        } else {
            LogError("[RewardContainer] Unknown currency type {}", code);
        }
    }
}

void RewardsContainer::CreateItemDetail(const std::string& itemId, int amount, Node& parent,
                                        std::optional<float> chance, int depth) const {
    const services::CatalogItem* item = PlayFabManager::Instance()->GetItem(itemId);
    // A prize may name a currency directly by its code. Its amount then serves as the multiplier
    // of a single unit, so 500 stays 500.
    if (!item && FindCurrency(itemId)) return CreateCurrency({{itemId, 1}}, amount, parent);
    if (!item || depth > kDeepestBundle) return LogWarning("[RewardContainer] Cannot show the item {}", itemId);

    const std::string itemClass = ToLower(item->ItemClass);
    if (itemClass == "currency" || itemClass == "bundle") {
        if (!item->Bundle) return LogWarning("[RewardContainer] Cannot show the item {}", itemId);
        if (itemClass == "currency") return CreateCurrency(item->Bundle->BundledVirtualCurrencies, amount, parent);
        // Each content gets the bundle's amount and a row of its own or, if it is a bundle, a
        // further descent. The chance is not handed down, so these rows carry no percentage.
        for (const std::string& content : item->Bundle->BundledItems)
            CreateItemDetail(content, amount, parent, {}, depth + 1);
        return;
    }

    // A row of an item of a class that has no icon still names it, rather than show the template's texts.
    const bool isColor = Contains(itemClass, "color");
    const Ref<RewardItemDetail> row = Instantiate(rewardItemDetailTemplate_, parent);
    // The chance is a fraction, so 0.125 is shown as 12.5%. Colours pass no sprite, since their
    // icon is the swatch added below.
    row->Init(item->DisplayName + (chance ? FormatNumber(" ({:.1Lf}%)", *chance * 100) : ""), amount,
              isColor ? Sprite() : IconOf(*item, itemClass));
    if (isColor) PutSwatch(item->ItemId, row->IconTransform());
}

void RewardsContainer::SetSpecialImageLoadingState(bool loading) const {
    loadingImage_->SetActive(loading);
    specialRewardImage_->SetActive(!loading);
}

void RewardsContainer::ShowSpecialImage(const Tournament& tournament) {
    // The default goes in first, so it is what remains when the description holds no address to
    // load from.
    specialRewardImage_->SetSprite(defaultSprite_);
    SetSpecialImageLoadingState(false);
    const std::string_view address = Trim(tournament.AdditionalDescription);
    if (!ToLower(address).starts_with("http://")) return;
    if (download_.IsRunning()) LogInfo("[RewardContainer] Cancelled image download");
    // An earlier download is stopped before its handle is replaced, or it could finish late and
    // put its picture over the new one.
    download_.Stop();
    // The view points into the tournament's text, while the routine runs on after this call, so it
    // gets a string of its own.
    download_ = StartRoutine(DownloadImage(std::string(address)));
}

Routine RewardsContainer::DownloadImage(std::string url) {
    SetSpecialImageLoadingState(true);
    LogInfo("[RewardContainer] Start image download");
    // Starts as the default, which is therefore shown if the download leaves it untouched. The
    // variable lives in the routine's frame, so the pointer to it stays valid across the wait.
    Sprite picture = defaultSprite_;
    co_await ResourceCache::Download(url, &picture);
    LogInfo("[RewardContainer] Finished image download");
    SetSpecialImageLoadingState(false);
    specialRewardImage_->SetSprite(picture);
}

}  // namespace fizzwick

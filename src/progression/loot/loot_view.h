#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "framework/layers/view.h"
#include "progression/loot/loot_content.h"
#include "services/protocol/backend/progression_records.h"

namespace fizzwick {

class Button;
class Label;
class LootCard;

/// Sits on the box, whose clips call it.
class LootViewAnimationEvents : public Component {
public:
    void Describe(Fields& fields) override;

    Signal<> OnLootBoxOpenStarted;
    Signal<> OnLootBoxOpenDone;
};

/// Opens one of the player's loot boxes, and deals out what the backend put in it card by card.
class LootView : public View {
public:
    void Describe(Fields& fields) override;
    void onShow() override;
    void onHide() override;

    void DisplayLootboxContent(const services::LootboxContent& content);

    /// For developers: they show the screen with made-up content, and credit nothing.
    void TestLootbox() { ShowTestContent("Body22"); }
    void GetSeasonBoosterInLootbox() { ShowTestContent("SP_Boost_01"); }

    // What an id stands for, going by its text alone.
    static bool IsCore(std::string_view id);
    static bool IsCoin(std::string_view id);
    static bool IsHat(std::string_view id) { return Contains(id, "Hat"); }
    static bool IsHead(std::string_view id) { return Contains(id, "Head"); }
    static bool IsLegs(std::string_view id) { return Contains(id, "Legs"); }
    static bool IsArms(std::string_view id) { return Contains(id, "Arms"); }
    static bool IsBody(std::string_view id) { return Contains(id, "Body"); }
    static bool IsBodypart(std::string_view id);
    static bool IsBoost(std::string_view id) { return Contains(id, "Boost"); }
    static bool IsColor(std::string_view id) { return Contains(id, "base") || Contains(id, "emission"); }

    /// No sprite for an unknown part.
    static Sprite FindSpriteOfBodyPart(std::string_view id);

    /// Set before the screen is shown, it opens a ranked season's box instead. It lasts until the screen hides.
    bool isSeasonReward = false;

private:
    void OnEnable() override;
    void OnOpenButton();
    void OnOpenStarted();
    void OnOpenDone();
    void Back();
    void ShowTestContent(std::string lastItem);

    Routine DealCards(std::vector<DropItem> items, bool didRankUp);
    Routine ShowCard(Ref<LootCard> card);
    void PushPileBack(size_t count) const;

    Ref<LootViewAnimationEvents> box_;
    Ref<Button> openButton_;
    Ref<Button> nextButton_;
    Ref<Button> collectButton_;
    Ref<Button> rankCollectButton_;
    Ref<Label> tapToText_;
    Ref<Node> cardContainer_;
    Ref<LootCard> cardTemplate_;
    Ref<Node> rankDisplay_;
    std::string ranklootboxIDContains_ = "RankLootBox";

    std::vector<Ref<LootCard>> cards_;
    std::optional<services::LootboxContent> testContent_;
    bool isOpen_ = false;
    bool openAnimationDone_ = false;
    bool nextCard_ = false;
};

}  // namespace fizzwick

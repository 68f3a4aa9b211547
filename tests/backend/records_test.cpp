/*
 * Checks small conversions without starting the game: sorting owned items into an inventory,
 * reading and comparing versions, parsing the partner's launch arguments and naming keys for
 * lighting. Each test passes literal input straight to the code and compares the result, so the
 * tests share no state and can run in any order.
 */
#include <gmock/gmock.h>

#include "backend/integrations/lighting/game_sense_effects.h"
#include "backend/integrations/partner/pelvaro_manager.h"
#include "framework/records/player_inventory.h"
#include "framework/records/version.h"

namespace fizzwick {
namespace {

using namespace testing;
using services::ItemInstance;

ItemInstance Item(std::string id, std::string itemClass, std::optional<services::UnixTime> expiration = {}) {
    ItemInstance item;
    item.ItemId = std::move(id);
    item.ItemClass = std::move(itemClass);
    item.PurchaseDate = 1;
    item.Expiration = expiration;
    return item;
}

TEST(PlayerInventory, FilesEachItemByItsClass) {
    // Classes are matched by case for abilities: "stun" is filed under "Ability" and left out,
    // "kick" under "ability" and kept. Of the bundles, "pack" has an expiration and stays, while
    // "used" has none and "coin.bundle.1" is left out too.
    const services::UserInventoryResult owned{
        {{"GO", 3}, {"AU", 2}, {"TT", 1}},
        {Item("Head01", "head"), Item("stun", "Ability"), Item("kick", "ability"), Item("pack", "Bundle", 9),
         Item("used", "Bundle"), Item("coin.bundle.1", "Bundle", 9), Item("test", "Editor", 9), Item("box", "LootBox"),
         Item("XP_Boost_01", "boost", 100), Item("XP_Boost_02", "boost", 100), Item("SP_Boost_02", "boost", 100)}};
    PlayerInventory inventory(owned, false);

    EXPECT_THAT(inventory.BodyParts.at(BodySlots::Head), SizeIs(1));
    EXPECT_THAT(inventory.UnlockedAbilities, ElementsAre("kick"));
    EXPECT_THAT(inventory.OwnedPacks, ElementsAre(testing::Field(&ItemInstance::ItemId, "pack")));
    // The same items with the second argument set to true keep one more pack.
    EXPECT_THAT(PlayerInventory(owned, true).OwnedPacks, SizeIs(2));
    EXPECT_EQ(inventory.LootBoxCount, 1);
    EXPECT_EQ(inventory.CurrencyCores, 2);
    // Boosts are keyed by expiration. All three end at 100, so the later ones move to 101 and 102
    // instead of overwriting the first.
    EXPECT_THAT(inventory.Boosts, ElementsAre(testing::Key(100), testing::Key(101), testing::Key(102)));
    EXPECT_EQ(inventory.GetXPBoostMultiplier(), 4);

    // Removes the boost at 100. The closest timestamp is then worked out again and becomes 101,
    // and with one XP boost left the multiplier falls from 4 to 2.
    inventory.RemoveBoostByClosestTimestamp();
    inventory.SetClosestExpirationTimestamp();
    EXPECT_EQ(inventory.GetXPBoostMultiplier(), 2);
    EXPECT_EQ(inventory.ClosestExpirationTimestamp, 101);
}

TEST(Versions, JoinIntoANumberButCompareByTheirParts) {
    for (const auto& [text, number] : std::map<std::string, std::optional<int>>{{"1.2.3", 12003},
                                                                                {"1.2.007", 12007},
                                                                                {"1.10.3", 110003},
                                                                                {"1.2.3.4", 120034},
                                                                                {"1.2.1000", -1},
                                                                                {"1.2", {}},
                                                                                {"1.x.3", {}},
                                                                                {"1.2.-3", {}},
                                                                                {"99999.99999.1", {}}}) {
        EXPECT_EQ(VersionToInt(text), number) << text;
    }
    // Joined, 1.10.0 is 110000 and 2.0.0 is 20000, so comparing the numbers would give the wrong
    // order.
    EXPECT_EQ(IsOlderVersion("1.10.0", "2.0.0"), true);
    EXPECT_EQ(IsOlderVersion("2.0.0", "1.10.3"), false);
    // A missing fourth part counts as zero, so the two are equal and neither is older.
    EXPECT_EQ(IsOlderVersion("1.2.4", "1.2.4.0"), false);
    // A version whose third part is out of range ranks below any valid one here, even 0.0.1.
    EXPECT_EQ(IsOlderVersion("0.0.1", "9.9.1000"), false);
    EXPECT_EQ(IsOlderVersion("9.9.1000", "0.0.1"), true);
}

TEST(PelvaroData, NeedsTheProfileFlagAndSurvivesAMissingValue) {
    EXPECT_FALSE(PelvaroData::FromArguments({"-plvNickname", "Ada"}));
    // Each argument is tried as a flag, even one just taken as a value. "--plvProfileId" is thus
    // the app id and also sets the profile to "2", replacing "1". The last flag has nothing after
    // it and yields an empty key.
    const PelvaroData data =
        PelvaroData::FromArguments({"-plvProfileId", "1", "-plvAppId", "--plvProfileId", "2", "-plvApiKey"}).value();
    EXPECT_EQ(data.PlvProfileId, "2");
    EXPECT_EQ(data.PlvAppId, "--plvProfileId");
    EXPECT_EQ(data.PlvApiKey, "");
}

// The key type is named in full through an alias because the testing namespace brings in a matcher
// called Key.
TEST(Lighting, KeysHaveTheirZonesNames) {
    using K = fizzwick::Key;
    // Digits of the main row and the number pad get different prefixes, and Delete stands for keys
    // without a zone, which give an empty name.
    for (const auto& [key, zone] : std::map<K, std::string>{{K::A, "a"},
                                                            {K::F10, "f10"},
                                                            {K::UpArrow, "uparrow"},
                                                            {K::Key0, "keyboard-0"},
                                                            {K::Pad5, "keypad-5"},
                                                            {K::LeftShift, "l-shift"},
                                                            {K::Delete, ""}}) {
        EXPECT_EQ(HighlightHotkeysEffect::ConvertKey(key), zone);
    }
}

}  // namespace
}  // namespace fizzwick

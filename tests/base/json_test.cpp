/*
 * Checks how records are read from JSON and written back, and how errors name the place of the
 * fault. Item and Chest describe themselves through Members, which serves both directions; Chest
 * nests Item, so error paths such as Items[1].Id can be tested.
 */
#include "base/json_record.h"
#include "support/throws.h"

namespace fizzwick {
namespace {

// The gap matters: 2 lies between declared values but has no name.
enum class Rarity { Unknown = -1, Common, Rare = 5 };

struct Item {
    std::string Id;
    uint8_t Count = 1;

    // The order of these lines is the order in the written text. A member that is not required
    // keeps its initial value when the input lacks it.
    void Members(JsonMembers& member) {
        member.Required("Id", Id);
        member("Count", Count);
    }
};

struct Chest {
    float Weight = 0.1f;
    Rarity Tier = Rarity::Common;
    uint64_t Serial = 0;
    std::optional<int> Uses;
    std::vector<Item> Items;
    OrderedMap<int> Prices;

    void Members(JsonMembers& member) {
        member("Weight", Weight);
        member("Tier", Tier);
        member("Serial", Serial);
        member("Uses", Uses);
        member("Items", Items);
        member("Prices", Prices);
    }
};

TEST(JsonRecord, IsWrittenCompactlyInItsOwnOrder) {
    // Prices comes first here but is written last, Extra is dropped, the null Weight stays 0.1,
    // the missing Count stays 1, and 2.0 is accepted as the whole number 2. The unset Uses is not
    // written at all.
    const auto chest = ReadJson<Chest>(R"({"Prices": {"GO": 5, "AU": 2.0}, "Extra": [1], "Weight": null,
        "Items": [{"Id": "hät\n"}], "Tier": "Rare", "Serial": 18446744073709551615})");
    EXPECT_EQ(WriteJson(chest), R"({"Weight":0.1,"Tier":5,"Serial":18446744073709551615,)"
                                R"("Items":[{"Id":"hät\n","Count":1}],"Prices":{"GO":5,"AU":2}})");
}

TEST(JsonRecord, TakesTheLastOfTwoMembersWithOneName) {
    EXPECT_EQ(ReadJson<Chest>(R"({"Serial": 1, "Serial": 2})").Serial, 2);
    EXPECT_EQ((ReadJson<std::map<std::string, int>>(R"({"GO": 1, "AU": 3, "GO": 2})")),
              (std::map<std::string, int>{{"AU", 3}, {"GO", 2}}));
}

TEST(JsonRecord, MatchesNamesExactlyOrInAnyCase) {
    constexpr auto kText = R"({"uses": 3, "SERIAL": 1, "Serial": 2, "serial": 3})";
    EXPECT_EQ(ReadJson<Chest>(kText).Uses, std::nullopt);
    EXPECT_EQ(ReadJson<Chest>(kText, JsonNames::CaseBlind).Uses, 3);
    // An exact match wins over the others, even over the later "serial" with 3.
    EXPECT_EQ(ReadJson<Chest>(kText, JsonNames::CaseBlind).Serial, 2);
}

TEST(JsonRecord, SaysWhatIsWrongAndWhere) {
    const std::pair<std::string, const char*> cases[] = {
        {"{\n\"Uses\": 1", "chest: parse error at line 2, column 10"},
        {"{} x", "line 1, column 4"},
        {"[]", "chest: expected an object, found an array"},
        {R"({"Items": [{"Id": "a"}, {"Id": 7}]})", "chest, at Items[1].Id: expected a text, found a whole number"},
        {R"({"Items": [{}]})", "at Items[0]: \"Id\" is missing"},
        {R"({"Items": [{"Id": "a", "Count": 256}]})", "Items[0].Count: 256 is out of range"},
        {R"({"Uses": 1.5})", "expected a whole number"},
        {R"({"Serial": -1})", "out of range"},
        {R"({"Weight": 1e300})", "out of range"},
        {R"({"Tier": "Epic"})", "\"Epic\" is not a known value"},
        {std::string(100'000, '['), "chest, at line 1, column 65: nested more than 64 deep"},
        {"[\n\"[{\\\"]\", " + std::string(64, '['), "chest, at line 2, column 73: nested more than 64 deep"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { ReadJson<Chest>(text, JsonNames::Exact, "chest"); }, FailsSaying<FormatError>(message));
        // The same faults give an empty result here instead of an exception.
        EXPECT_FALSE(TryReadJson<Chest>(text));
    }
}

TEST(Json, KeepsTheInputOutOfItsErrors) {
    // The text is cut off inside the password, where an error quoting the input would reveal it.
    EXPECT_THAT([] { Json::Parse(R"({"Password": "hunter2)"); }, testing::Not(FailsSaying("hunter2")));
}

TEST(Json, WritesTextThatIsNotUtf8) {
    EXPECT_EQ(Json("a\xFF").Dump(), "\"a\uFFFD\"");
}

TEST(EnumNames, ComeFromTheDeclaration) {
    EXPECT_EQ(EnumMembers<Rarity>().size(), 3);
    EXPECT_EQ(EnumName(Rarity::Unknown), "Unknown");
    // A value without a name is written as its number, but ParseEnum does not accept that number
    // back.
    EXPECT_EQ(EnumName(static_cast<Rarity>(2)), "2");
    EXPECT_EQ(ParseEnum<Rarity>("Rare"), Rarity::Rare);
    EXPECT_EQ(ParseEnum<Rarity>("2"), std::nullopt);
}

}  // namespace
}  // namespace fizzwick

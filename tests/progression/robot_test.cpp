/*
 * Checks a robot's looks from their saved text to the parts on screen: reading and writing them,
 * matching the wardrobe with the server's catalog, rebuilding the rig, and drawing robots at
 * random. Every test but those on loading starts from a signed-in player with the locker on show,
 * since the rig is looked up in that scene. The inventory that the gateway holds decides what may
 * be worn or drawn, and some tests empty it to show which results depend on it. The last test goes
 * through the locker by clicks and restarts the game to see what was really saved.
 */
#include "backend/gateway_test.h"
#include "engine/render.h"
#include "framework/config/config.h"
#include "progression/customizing/customizing_view.h"
#include "progression/robot/character_colorizer.h"
#include "progression/robot/character_component.h"
#include "progression/robot/character_creator.h"
#include "progression/robot/object_combiner.h"
#include "progression/robot/ownership.h"

namespace fizzwick {
namespace {

using enum BodySlots;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Robots : public GatewayTest {
protected:
    static CharacterCreator& Creator() { return *CharacterCreator::Instance(); }
    static Character Load(std::string_view json) { return CharacterDataManager::LoadCharacter(json); }
    static CharacterComponent& Rig() { return *FindNode("LockerStand/BotRig")->Get<CharacterComponent>(); }

    static std::vector<std::string> ShownParts() {
        std::vector<std::string> names;
        // Walks the whole rig, so parts left over from an earlier build would be listed too.
        // Hidden ones are left out, because a build in progress keeps its parts hidden.
        for (const Ref<MeshRenderer>& renderer : Rig().GetNode().FindAllInChildren<MeshRenderer>()) {
            if (!renderer->hidden) names.push_back(renderer->Name());
        }
        return names;
    }

    void SetUp() override {
        game.SignIn();
        // Rig() may be called only once the locker's stand exists, so the scene gets time to
        // appear.
        game.Run(1);
    }
};

TEST_F(Robots, LooksAreReadFromAnyTextAndWrittenInOneForm) {
    const std::string plain = R"({"armsID":"Arms01","bodyID":"Body01","headID":"Head01","legsID":"Legs01",)";
    const std::string standard = plain + R"("hatID":"Empty","podiumID":"PodiumStandard","colorGroups":[]})";
    const std::string bare = plain + R"("hatID":"Empty","podiumID":"","colorGroups":[]})";
    // Empty, cut-off or mistyped text gives the standard robot. A part that is unknown or belongs
    // to another slot, such as Body02 as a head, falls back to the default of its slot, and
    // unknown keys are ignored. Among the colours the later entry for a slot wins, so slot 4 ends
    // with base_snow; an unknown colour or slot is dropped, and base colours are written before
    // emission ones.
    const std::pair<std::string, std::string> cases[] = {
        {"", standard},
        {R"({"headID":)", standard},
        {R"({"colorGroups":7})", standard},
        {R"({"headID":"Body02","hatID":"Nope","podiumID":"Empty","other":1})", bare},
        {R"({"hatID":"Hat02","podiumID":"PodiumGold","colorGroups":[
            {"IsBaseColor":false,"Slot":2,"ColorId":"emission_red"}, {"IsBaseColor":true,"Slot":4,"ColorId":"base_lime"},
            {"IsBaseColor":true,"Slot":1,"ColorId":"base_mint"}, {"IsBaseColor":true,"Slot":4,"ColorId":"base_snow"},
            {"IsBaseColor":true,"Slot":3,"ColorId":"nope"}, {"IsBaseColor":true,"Slot":99,"ColorId":"base_lime"}]})",
         plain + R"("hatID":"Hat02","podiumID":"PodiumGold","colorGroups":[)"
                 R"({"IsBaseColor":true,"Slot":4,"ColorId":"base_snow"},)"
                 R"({"IsBaseColor":true,"Slot":1,"ColorId":"base_mint"},)"
                 R"({"IsBaseColor":false,"Slot":2,"ColorId":"emission_red"}]})"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(Load(text).ToString(), written) << text;
    // The same robot is written with an empty list above: colours left at their default are held
    // in memory but not in the text.
    EXPECT_EQ(Load("").colorGroups.size(), 12u);

    Character last = Load(R"({"hatID":"Hat08"})");
    // EquipNext changes the character it is called on. Hat08 is the last hat, so the first step
    // wraps round to no hat and the second goes on to Hat01.
    EXPECT_EQ(last.EquipNext(Hat, Creator().BodyParts(Hat)).PartID(Hat), "Empty");
    EXPECT_EQ(last.EquipNext(Hat, Creator().BodyParts(Hat)).PartID(Hat), "Hat01");
}

TEST_F(Robots, TheCatalogAndTheWardrobeHoldTheSameThings) {
    std::vector<std::string> listed, worn;
    for (const services::CatalogItem& item : Gateway().AllItems) {
        // Only parts and colours are compared; other things in the catalog, such as bundles, have
        // no place in the wardrobe.
        if (ParseEnum<BodySlots>(item.ItemClass) || item.ItemClass.ends_with("Color")) {
            listed.push_back(item.ItemClass + " " + item.ItemId);
        }
    }
    for (const BodySlots slot : kCharacterSlots) {
        for (const Ref<BodyPart>& part : Creator().BodyParts(slot)) {
            // The empty part stands for wearing nothing and is not an item that the catalog could
            // list.
            if (part->Name() != kEmptyPart) worn.push_back(EnumName(slot) + " " + part->Name());
        }
    }
    for (const auto& color : Config::Instance()->botBaseColors) worn.push_back("baseColor " + color.id);
    for (const auto& color : Config::Instance()->botEmissionColors) worn.push_back("emissionColor " + color.id);
    // Compares both ways: a thing that only one side has, or has twice, fails the test.
    EXPECT_THAT(worn, testing::UnorderedElementsAreArray(listed));
}

TEST_F(Robots, NoPartIsTooHeavyForAFullArenaOnLow) {
    constexpr float kPixel = 1.0f / 45;  // In cells, as a small arena is seen at 720p.
    for (const BodySlots slot : kPaintedSlots) {
        for (const Ref<BodyPart>& part : Creator().BodyParts(slot)) {
            int triangles = 0;
            for (const Ref<MeshRenderer>& renderer : part->GetNode().FindAllInChildren<MeshRenderer>()) {
                // Takes each piece at the detail chosen for that pixel size, not at its finest,
                // and adds up all the renderers of the part.
                for (const auto& piece : renderer->mesh->pieces)
                    triangles += piece.section->Triangles(kPixel)->TriangleCount();
            }
            // A head may have 520 triangles, any other painted part 440.
            EXPECT_LE(triangles, slot == Head ? 520 : 440) << part->Name();
        }
    }
}

TEST_F(Robots, ARebuildLeavesOnlyTheNewPartsEachInItsOwnColours) {
    // The teapot's material is not loaded yet, and the first of these builds is cut short.
    Rig().LoadCharacter(R"({"headID":"Head03","hatID":"Hat03"})");
    Rig().LoadCharacter(R"({"headID":"Head04","hatID":"Hat02","podiumID":"Nope",
                            "colorGroups":[{"IsBaseColor":true,"Slot":5,"ColorId":"base_chrome"}]})");
    // No frame has run since the two loads, so neither the first robot nor a half-built second one
    // may be seen.
    EXPECT_THAT(ShownParts(), ElementsAre());
    game.Run(0.1);

    EXPECT_THAT(ShownParts(), UnorderedElementsAre("Head04", "Body01", "Arms01", "Legs01", "Hat02(Clone)"));
    for (const Ref<MeshRenderer>& part : ObjectCombiner::Renderers(Rig().GetNode())) {
        // Slot 5 is the hat, the only part given chrome. Comparing the two conditions checks both
        // that the hat is metallic and that its colour has not spread to the others.
        EXPECT_EQ(part->SharedMaterial()->metallic > 0, SlotOfRenderer(part->Name()) == Hat) << part->Name();
        EXPECT_FALSE(Contains(part->SharedMaterial()->name, "CombinerMaterial")) << part->Name();
    }
    // A head or hat left behind by the build that was cut short would raise this number.
    EXPECT_EQ(Rig().GetNode().FindBelow("Neck/Head")->ChildCount(), 2);
    EXPECT_EQ(FindNode("LockerStand/PodiumPosition")->ChildCount(), 1);
}

TEST_F(Robots, RandomOnesKeepToTheSeedAndToWhatIsOwned) {
    EXPECT_EQ(Creator().GetRandomBotCharacterWithSeed(7).ToString(),
              Creator().GetRandomBotCharacterWithSeed(7).ToString());
    EXPECT_NE(Creator().GetRandomBotCharacterWithSeed(7).ToString(),
              Creator().GetRandomBotCharacterWithSeed(8).ToString());
    for (int draw = 0; draw < 20; ++draw) {
        // The second argument alternates, so that both ways of drawing are held to what the player
        // owns.
        const Character drawn = Creator().RandomizeCharacter(false, draw % 2 == 0);
        for (const BodySlots slot : {Head, Body, Arms, Legs}) EXPECT_TRUE(OwnsPart(slot, drawn.PartID(slot)));
        EXPECT_TRUE(OwnsColor(drawn.GetBaseColorOfBodyPart(Body)));
    }

    // With nothing owned there is nothing to draw from, and the draw falls back on the default
    // head and colour.
    Gateway().Inventory = PlayerInventory();
    const Character pauper = Creator().RandomizeCharacter(false, true);
    EXPECT_EQ(pauper.PartID(Head), "Head01");
    EXPECT_EQ(pauper.GetColorIdOfBodyPart(Body, true), "base_sky");
}

// The lobby and the match draw a bot's robot from its seed on each device.
TEST_F(Robots, ASeededBotIsTheSameOnADeviceThatDrewOtherThingsAndOwnsNothing) {
    // Gives this device a hat that the second draw will lack. If ownership took part in the seeded
    // draw, the two robots could differ.
    Gateway().Inventory.BodyParts[Hat].push_back({.ItemId = "Hat02"});
    const std::string seven = Creator().GetRandomBotCharacterWithSeed(7).ToString();
    // Moves the shared generator on, to show that a seeded robot does not draw from it.
    for (int draw = 0; draw < 5; ++draw) Random::Shared().Value();
    Gateway().Inventory = PlayerInventory();
    Gateway().OnPlayerInitialized.Raise();
    EXPECT_EQ(Creator().GetRandomBotCharacterWithSeed(7).ToString(), seven);
}

// Its play button takes a new player to the lobby by way of the filmed tutorial, if they take the offer.
TEST_F(Robots, PlayingFromTheLockerOffersTheTutorialFilm) {
    game.Wait("Customizing");
    FindComponent<CustomizingView>()->ExecutePlayButtonBehaviour();
    game.Click("PositiveButton");
    game.Expect("Welcome to the arena");
    game.Wait("Tutorial");
}

TEST_F(Robots, OnlyWhatIsOwnedAndAppliedIsKept) {
    // Puts on a head, two colours one after the other, and a hat. Of these the player owns the
    // head and base_cherry, but neither base_grape nor Hat02, which may only be tried on.
    for (const char* target : {"Slots/Head", "Content/Head02", "Types/Paint", "base_cherry", "base_grape", "Slots/Hat",
                               "Types/Parts", "Content/Hat02"}) {
        game.Click(target);
    }
    EXPECT_EQ(Rig().character.PartID(Hat), "Hat02");
    EXPECT_FALSE(game.Shows("Crown"));
    // Applying keeps the owned choices and drops the others: the colour goes back to base_cherry
    // and the hat to none.
    game.Click("Apply");
    game.Wait("Main");
    EXPECT_EQ(FindNode("MainPlayer/BotRig")->Get<CharacterComponent>()->character.PartID(Head), "Head02");

    game.Click("Places/Robot");
    game.Click("Choices/Customize");
    game.Click("Slots/Head");
    game.Click("Content/Head03");
    // The ranks change while Head03 is merely tried on. Saving the podium they earn must not save
    // that head along with it, and the later rank 4 must not take the silver podium away.
    for (const int rank : {2, 4}) Events::Instance()->FirePlayerRankingRankChanged(rank);
    game.Click("Content/Head01");
    game.Click("Customizing/Container/Header/Back");
    game.Wait("LockerRoom");
    // Going back without applying returns the stand to the robot that was last applied.
    EXPECT_EQ(Rig().character.PartID(Head), "Head02");

    Restart();
    const Character& kept = Gateway().Character.value();
    EXPECT_THAT(
        (std::array{kept.PartID(Head), kept.GetColorIdOfBodyPart(Head, true), kept.PartID(Hat), kept.PodiumID()}),
        ElementsAre("Head02", "base_cherry", "Empty", "PodiumSilver"));
}

}  // namespace
}  // namespace fizzwick

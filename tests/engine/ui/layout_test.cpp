/*
 * Checks where widgets end up, as rectangles in screen pixels, and when that is worked out again.
 * The first tests run tables of XML snippets against expected rectangles on a screen of 1280 by
 * 720. Later ones change texts, nodes, language or resolution and read the rectangles again, often
 * without stepping a frame, since a read must see the change. The last one counts layouts and
 * shaped texts to show that animating costs neither.
 */
#include "engine/render/text/fonts.h"
#include "engine/ui/ui_fixture.h"

namespace fizzwick {
namespace {

using Layout = UiFixture;

// Adds the distances of the two corners, so rounding is forgiven but a shift of a tenth of a pixel
// is not.
MATCHER_P(IsNear, expected, testing::PrintToString(expected)) {
    return glm::length(arg.min - expected.min) + glm::length(arg.max - expected.max) < 0.1f;
}

TEST_F(Layout, PlacesWidgets) {
    struct Case {
        const char* xml;
        Rect expected;
    };
    // Margins run left, top, right, bottom. In the padded row the inactive and the anchored child
    // take no room: 10 + 20 + 5 + (1 + 40 + 1) + 10 = 87. In the growing row 1280 - 340 - 2 * 20 =
    // 900 is split 1 to 2, so It starts at 340 + 20 + 300 + 20 = 680. A cell width of 0 shares out
    // the grid: (1280 - 2 * 10) / 3 = 420. Without a column count, as many cells of 500 as fit
    // make a row, here two, centred from 140.
    const Case cases[] = {
        {"<Widget name='It' margin='10 20 30 40'/>", {{10, 20}, {1250, 680}}},
        {"<Node name='Plain'><Widget name='It' size='100'/></Node>", {{590, 310}, {690, 410}}},
        {"<Widget name='It' anchor='bottom-right' margin='32' size='100 50'/>", {{1148, 638}, {1248, 688}}},
        {"<Widget name='It' anchor='fill-top' margin='32' height='50'/>", {{32, 32}, {1248, 82}}},
        {"<Widget name='It' anchor='0.25 1' pivot='0 0.5' size='100' offset='5 0'/>", {{325, 670}, {425, 770}}},
        {"<Widget name='It' maxWidth='1000' height='20'/>", {{140, 350}, {1140, 370}}},
        {"<Widget name='It' size='100 20' scale='2' rotation='0 0 90'/>", {{620, 260}, {660, 460}}},
        {"<Row name='It' anchor='top-left' padding='10' gap='5'><Widget name='A' size='20 30'/>"
         "<Widget name='Off' size='99' active='false'/><Widget name='Free' size='99' anchor='top'/>"
         "<Widget name='B' size='40 10' margin='1'/></Row>",
         {{0, 0}, {87, 50}}},
        {"<Row name='R' gap='20'><Widget name='A' width='340'/><Widget name='B' grow='1'/>"
         "<Widget name='It' grow='2' height='100'/></Row>",
         {{680, 310}, {1280, 410}}},
        {"<Column name='C' justify='Between' align='End'><Widget name='A' size='10'/><Widget name='It' "
         "size='20'/></Column>",
         {{1260, 700}, {1280, 720}}},
        {"<Grid name='G' columns='3' cell='0 50' gap='10'><Repeat count='4'><Widget name='A'/></Repeat>"
         "<Widget name='It'/></Grid>",
         {{430, 60}, {850, 110}}},
        {"<Grid name='G' cell='500 50' align='Center'><Widget name='A'/><Widget name='B'/><Widget name='It'/></Grid>",
         {{140, 50}, {640, 100}}},
        {"<Column name='C'><Widget name='A' height='100'/><ScrollView name='It'><Widget name='Long' height='5000'/>"
         "</ScrollView><Widget name='B' height='100'/></Column>",
         {{0, 100}, {1280, 620}}},
    };
    for (const Case& each : cases) {
        Show(each.xml);
        EXPECT_THAT(RectOf("It"), IsNear(each.expected)) << each.xml;
        // The next case names its widget It as well, so this page must be gone before the lookup.
        canvas->DestroyNow();
    }
}

TEST_F(Layout, AGrowerHeldAtItsLargestLengthLeavesTheRestToTheOthers) {
    struct Case {
        const char* xml;
        Rect held;
        Rect other;
    };
    // In the column, shares of 1, 1 and 2 first give 180, 180 and 360. A is held at 100, and the
    // remaining 620 would give It about 207, so now It is held as well, at 200, and B gets 420.
    // One pass would miss that, as 180 is below It's limit. In the last case B has no alignment of
    // its own and sits in the middle of its half: 640 + (640 - 300) / 2 = 810.
    const Case cases[] = {
        // The others take what the held one leaves, and it lies at the start of its own slot.
        {"<Row name='R' gap='20' align='Stretch'><Widget name='It' grow='1' maxWidth='300'/><Widget name='B' "
         "grow='1'/></Row>",
         {{0, 0}, {300, 720}},
         {{320, 0}, {1280, 720}}},
        {"<Column name='C'><Widget name='A' grow='1' maxHeight='100'/><Widget name='It' grow='1' maxHeight='200'/>"
         "<Widget name='B' grow='2'/></Column>",
         {{0, 100}, {1280, 300}},
         {{0, 300}, {1280, 720}}},
        // With every grower held, what remains is for the justification.
        {"<Row name='R' justify='End' align='Stretch'><Widget name='B' width='100'/><Widget name='It' grow='1' "
         "maxWidth='400'/></Row>",
         {{880, 0}, {1280, 720}},
         {{780, 0}, {880, 720}}},
        // Stretched between its anchors, a held box keeps to the side that it aligns itself to.
        {"<Widget name='It' anchor='0 0 0.5 1' maxWidth='300' alignSelf='Start'/><Widget name='B' anchor='0.5 0 1 1' "
         "maxWidth='300'/>",
         {{0, 0}, {300, 720}},
         {{810, 0}, {1110, 720}}},
    };
    for (const Case& each : cases) {
        Show(each.xml);
        EXPECT_THAT(RectOf("It"), IsNear(each.held)) << each.xml;
        EXPECT_THAT(RectOf("B"), IsNear(each.other)) << each.xml;
        canvas->DestroyNow();
    }
}

TEST_F(Layout, ALongTextGivesWayAndMakesItsRowHigher) {
    Show(R"(<Row name="Row" anchor="top-left" width="400">
                <Label name="Text" text="This sentence is far too long for the one line that it was given"/>
                <Button name="Ok" text="Ok"/>
            </Row>)");
    EXPECT_NEAR(RectOf("Ok").max.x, 400, 0.1f);
    // The button keeps its own width, so the label alone gives way and wraps, which makes the row
    // higher than the button.
    EXPECT_NEAR(RectOf("Ok").Size().x, The<Button>("Ok").OwnWidth(), 0.1f);
    EXPECT_GT(RectOf("Row").Size().y, RectOf("Ok").Size().y);
}

TEST_F(Layout, FollowsEveryChangeWithoutWaitingForAFrame) {
    Show(R"(<Row name="Row" anchor="top-left">
                <Node name="Plain"><Label name="Title" term="Gallery/Title"/><Widget name="Box" size="50"/></Node>
            </Row>)");
    const float english = RectOf("Box").min.x;
    // The plain node is no widget, yet its children take their places in the row, the box right
    // after the label.
    EXPECT_EQ(english, The<Label>("Title").PreferredWidth());

    // The language changes while the row is off, so the label has to catch up when it is switched
    // on again.
    The("Row").SetActive(false);
    Localization::Current().SetLanguage("German");
    Frames();
    The("Row").SetActive(true);
    EXPECT_GT(RectOf("Box").min.x, 2 * english);

    The<Label>("Title").SetText("i");
    EXPECT_LT(RectOf("Box").min.x, english);
    The("Box").GetNode().SetSiblingIndex(0);
    EXPECT_EQ(RectOf("Box").min.x, 0);
    Instantiate(Ref<Widget>(&The("Box")), The("Row").GetNode());
    The("Title").GetNode().DestroyNow();
    // The copy and the box remain, 50 wide apiece.
    EXPECT_EQ(RectOf("Row").max.x, 100);
}

// A text that the code makes out of terms follows a change of language on a page that is open, as a term does.
TEST_F(Layout, ATextComposedOfTermsFollowsTheLanguage) {
    Show(R"(<Row name="Row" anchor="top-left"><Label name="Title"/><Widget name="Box" size="50"/></Row>)");
    Label& title = The<Label>("Title");
    int composed = 0;
    title.Compose([&composed] {
        ++composed;
        return fmt::format("{} 3", Translate("Gallery/Title"));
    });
    const float english = RectOf("Box").min.x;
    EXPECT_EQ(title.Text(), "Gallery 3");
    Frames(2);
    EXPECT_EQ(composed, 1);  // Not again for every frame.

    // The composed text is made again from the term in the new language, though nobody sets it.
    Localization::Current().SetLanguage("German");
    Frames();
    EXPECT_EQ(title.VisibleText(), "Eine lange Galerie 3");
    EXPECT_GT(RectOf("Box").min.x, 2 * english);

    // Another text takes its place for good.
    title.SetText("i");
    // Had the function been kept, this change would bring back "Gallery 3".
    Localization::Current().SetLanguage("English");
    Frames();
    EXPECT_EQ(title.Text(), "i");
}

TEST_F(Layout, ScalesByHeightAndKeepsToTheEdges) {
    Show("<Widget name='It' anchor='bottom-right' margin='32' size='100'/>");
    // 2160 is three times 720, so the margin becomes 96 and the size 300: 5040 - 96 = 4944.
    host.SetResolution({5040, 2160});
    EXPECT_THAT(RectOf("It"), IsNear(Rect{{4644, 1764}, {4944, 2064}}));
    // On this narrow screen the scale is 0.5, not 800 / 720, which makes the margin 16 and the
    // size 50.
    host.SetResolution({480, 800});
    EXPECT_THAT(RectOf("It"), IsNear(Rect{{414, 734}, {464, 784}}));
}

TEST_F(Layout, NeitherIdlingNorAnimatingLaysOutOrShapes) {
    ShowGallery("controls");
    Ui& ui = Ui::Current();
    // Changes offset, alpha and scale the way an animation would, and adds a node outside the
    // page. A component may lack one of the fields, which is then skipped. Writing through a
    // field's pointer tells the component nothing, hence OnFieldsChanged. The result is the pair
    // of running totals for layouts and shaped texts.
    const auto animate = [&](float t) {
        for (Component* component : std::initializer_list<Component*>{&The("Dialog"), &The<Label>("Question")}) {
            const Fields fields(*component);
            if (const Field* offset = fields.Find("offset")) *offset->As<Vec2>() = Vec2(t * 100);
            if (const Field* color = fields.Find("color")) color->As<Color>()->a = t;
            component->GetNode().SetLocalScale(Vec3(t));
            component->OnFieldsChanged();
        }
        MakeNode("Elsewhere");
        Frames();
        ui.BuildDrawList({1280, 720});
        return std::pair(ui.LayoutCount(), app->Get<Fonts>().ShapeCount());
    };
    // The first round takes in the work of opening the page, so later rounds are compared with its
    // totals.
    const auto before = animate(0.5f);
    animate(0.7f);
    EXPECT_EQ(animate(1), before);

    The<Label>("Question").SetText("Leave?");
    EXPECT_LT(animate(1).first - before.first, 10) << "only the way up from the label is laid out";
}

}  // namespace
}  // namespace fizzwick

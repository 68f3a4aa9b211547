/*
 * Drives toggles, sliders, lists, fields, dropdowns and joysticks through posted input and checks
 * what they report and where they end up. A test shows a page from XML or the gallery, subscribes
 * with Hear, sends keys, mouse, touches or text, and compares the collected strings in order.
 * TakeHeard empties that list between steps, while heard is read where one sequence covers the
 * test. Scrolling goes on over several frames, so frames are stepped before a resting position is
 * read.
 */
#include "engine/ui/ui_fixture.h"

namespace fizzwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Controls : public UiFixture {
protected:
    // Control goes down before the tap and up after it, so that the key arrives as a shortcut and
    // later taps are plain again.
    void Shortcut(Key key) {
        Post(KeyChanged{Key::LeftControl, true});
        Tap(key);
        Post(KeyChanged{Key::LeftControl, false});
    }

    /// Twenty rows of 100 in a view of 300, and a button right below it.
    ScrollView& ShowList() {
        // The content is 20 * 90 + 19 * 10 = 1990 high, so the view of 300 can scroll by 1690, and
        // row n starts at 100 * n.
        Show(R"(<Column name="Page" anchor="top-left" width="400">
                    <ScrollView name="List" height="300" emptyTerm="Gallery/Tag">
                        <Column name="Content" gap="10">
                            <Repeat count="20"><Button name="Row${i}" style="row" height="90"/></Repeat>
                        </Column>
                    </ScrollView>
                    <Button name="Below" text="Below"/>
                </Column>)");
        return The<ScrollView>("List");
    }
};

TEST_F(Controls, AGroupKeepsOneToggleOn) {
    ShowGallery("controls");
    Hear(The<Toggle>("Daily").onValueChanged, "daily");
    Hear(The<Toggle>("Season").onValueChanged, "season");

    Click("Season");
    // A second click on the toggle that is on must not leave the group empty, and it reports
    // nothing.
    Click("Season");
    EXPECT_THAT(TakeHeard(), ElementsAre("daily false", "season true"));
    The<Toggle>("Daily").SetOn(true);
    EXPECT_THAT(TakeHeard(), ElementsAre("season false", "daily true"));
    // The silent change still switches Daily off, but neither toggle reports it.
    The<Toggle>("Season").SetOnSilently(true);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_FALSE(The<Toggle>("Daily").IsOn());
    EXPECT_TRUE(The<Toggle>("Right").IsOn()) << "another group";

    Click("Terms");
    EXPECT_FALSE(The<Toggle>("Terms").IsOn());
}

TEST_F(Controls, ASliderFollowsThePointerAndKeepsLeftAndRightToItself) {
    Show(R"(<Column name="Page" anchor="top-left" width="432">
                <Slider name="Players" min="2" max="6" value="9" wholeNumbers="true"/>
                <Button name="Below" text="Below"/>
            </Column>)");
    Hear(The<Slider>("Players").onValueChanged, "to");
    // 120 of 432 is about 0.28 of the range from 2 to 6, which rounds to 3. The drag then leaves
    // the slider on the left and stops at 2. There the left arrow has nothing to change or report,
    // the right arrow gives 3, and the down arrow moves on to the button.
    MouseDown({120, 24});
    Post(MouseMoved{{-50, 300}});
    MouseUp();
    for (const Key key : {Key::LeftArrow, Key::RightArrow, Key::DownArrow}) Tap(key);
    EXPECT_THAT(heard, ElementsAre("to 3", "to 2", "to 3"));
    EXPECT_EQ(Focused(), "Below");
}

TEST_F(Controls, AListFollowsTheFocusToItsEnd) {
    ScrollView& list = ShowList();
    The<Button>("Row0").Select();
    for (int row = 1; row < 20; ++row) {
        Tap(Key::DownArrow);
        ASSERT_EQ(Focused(), fmt::format("Row{}", row));
    }
    Frames(40);
    EXPECT_EQ(list.NormalizedPosition().y, 0);
    EXPECT_EQ(RectOf("Row19").max.y, 300);
    Tap(Key::DownArrow);
    EXPECT_EQ(Focused(), "Below");

    // A normalized y of 1 is the top and 0 the end. At the top the view shows 0 to 300, whose last
    // row is Row2 at 200 to 290.
    list.SetNormalizedPosition({0, 1});
    Tap(Key::UpArrow);
    EXPECT_EQ(Focused(), "Row2") << "what is in view, not what is hidden behind the button";
}

TEST_F(Controls, DraggingAListScrollsInsteadOfClicking) {
    ScrollView& list = ShowList();
    Hear(The<Button>("Row2").onClick, "click");
    Post(TouchChanged{0, TouchPhase::Began, {100, 250}});
    // The finger travels 120 but the list scrolls 100, as the first 20 go into starting the drag.
    // It ends over Row2 again, since 130 + 100 = 230 lies within 200 to 290, so it is the drag
    // that prevents the click.
    for (const float y : {230, 180, 130}) Post(TouchChanged{0, TouchPhase::Moved, {100, y}});
    EXPECT_EQ(list.ScrollOffset(), Vec2(0, 100));
    Post(TouchChanged{0, TouchPhase::Ended, {100, 130}});
    Frames(200);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_GT(list.ScrollOffset().y, 200) << "it coasts on";
}

TEST_F(Controls, AListSpringsBackFromAPullAndScrollsByWheelAndBar) {
    ScrollView& list = ShowList();
    float pulled = 0;
    // The offset is read as the drag ends, because the list springs back to 0 afterwards.
    list.onDragEnded.Subscribe(app.get(), [&] { pulled = list.ScrollOffset().y; });
    MouseDown({100, 10});
    for (const float y : {30, 500}) Post(MouseMoved{{100, y}});
    MouseUp();
    Frames(60);
    EXPECT_LT(pulled, -200);
    EXPECT_EQ(list.ScrollOffset().y, 0);

    Post(MouseMoved{{100, 100}});
    Post(WheelTurned{{0, -2}});
    Frames(40);
    EXPECT_EQ(list.ScrollOffset().y, 192);

    // x = 396 is on the bar at the right edge of the 400 wide list. The drag runs past the view's
    // end at 300, which must stop at the last row.
    MouseDown({396, 40});
    for (const float y : {60, 400}) Post(MouseMoved{{396, y}});
    MouseUp();
    EXPECT_EQ(list.NormalizedPosition().y, 0);

    EXPECT_EQ(list.VisibleText(), "");
    list.Content()->GetNode().DestroyChildren();
    Frames(60);
    EXPECT_EQ(list.ScrollOffset().y, 0);
    EXPECT_EQ(list.VisibleText(), "Room tag");
}

TEST_F(Controls, APageOfTextScrollsByKeyAndKeepsInStepWithItsBar) {
    Show(R"(<Row name="Page" align="Stretch">
                <ScrollView name="Terms" grow="1" scrollBar="Bar"><Widget name="Text" height="912"/></ScrollView>
                <ScrollBar name="Bar" navigation="None"/>
            </Row>)");
    // The text of 912 in a height of 720 leaves 192 to scroll, so a bar value of 0.5 stands for
    // 96. A value of 0 is the end, where the text's lower edge meets 720.
    Tap(Key::DownArrow);
    Tap(Key::DownArrow);
    Frames(40);
    EXPECT_EQ(The<ScrollBar>("Bar").Value(), 0.5f);
    The<ScrollBar>("Bar").SetValue(0);
    EXPECT_EQ(RectOf("Text").max.y, 720);
}

TEST_F(Controls, AFieldTakesTypingAndPastingWithoutMovingTheFocus) {
    ShowGallery("controls");
    InputField& field = The<InputField>("Tag");
    field.SetMaxLength(8);
    Hear(field.onSelect, "select");
    Hear(field.onSubmit, "submit");
    Hear(field.onDeselect, "deselect");

    Click("Tag");
    EXPECT_TRUE(host.isEnteringText);
    for (const auto& [key, text] : {std::pair(Key::S, "s"), {Key::Space, " "}, {Key::Semicolon, "öx"}}) {
        host.Post(TextTyped{text});
        Tap(key);
    }
    Tap(Key::Backspace);
    Post(MouseMoved{CenterOf("Yes")});
    // After the backspace the field holds "s ö". The paste loses its line break and is cut at
    // eight characters, with ö and ü counting as one apiece: "s öü1234".
    host.SetClipboard("ü\n123456789");
    Shortcut(Key::V);
    Tap(Key::Return);
    EXPECT_FALSE(field.IsEditing() || host.isEnteringText);

    Tap(Key::Return);
    EXPECT_TRUE(field.IsEditing());
    Click(Vec2(2, 2));
    EXPECT_THAT(heard, ElementsAre("select", "submit s öü1234", "deselect"));
}

TEST_F(Controls, AMaskedFieldGivesNothingAway) {
    ShowGallery("controls");
    The<InputField>("Tag").BeginEditing();
    Frames();
    Tap(Key::DownArrow);
    ASSERT_EQ(Focused(), "Password");
    Shortcut(Key::A);
    Shortcut(Key::X);
    EXPECT_EQ(host.Clipboard(), "");
    EXPECT_EQ(The<InputField>("Password").VisibleText(), "••••••••");

    // The click puts the caret before the first character and drops the selection left by the
    // shortcuts, so the typed text is inserted and replaces nothing.
    Click(RectOf("Password").min + Vec2(15, 28));
    Post(TextTyped{"!"});
    EXPECT_EQ(The<InputField>("Password").Text(), "!hunter22");
}

TEST_F(Controls, ADropdownOpensOverEverythingAndHandsTheFocusBack) {
    ShowGallery("controls");
    Dropdown& region = The<Dropdown>("Region");
    Hear(region.onValueChanged, "to");
    Click("Region");
    for (const Key key : {Key::DownArrow, Key::DownArrow, Key::Return}) Tap(key);
    EXPECT_EQ(region.Text(), "Asia");
    EXPECT_EQ(Focused(), "Region");

    Click("Region");
    Click("Option0");
    Tap(Key::Return);
    Tap(Key::Escape);
    EXPECT_FALSE(region.IsOpen());

    Hear(The<Button>("Yes").onClick, "yes");
    // With the list open, a click elsewhere just closes it: Yes is not pressed and no value is
    // reported.
    Click("Region");
    Click("Yes");
    EXPECT_FALSE(region.IsOpen());
    EXPECT_THAT(heard, ElementsAre("to 2", "to 0"));
}

TEST_F(Controls, AJoystickTiltsByItsMode) {
    Show("<Joystick name='Stick' anchor='top-left' size='600' radius='100'/>");
    Joystick& stick = The<Joystick>("Stick");
    // The stick's centre is (300, 300) and up is positive. Fixed measures from there, so y = 200
    // is 100 up, a full 1. Floating measures from the touch at 250, so 50 up gives 0.5. Dynamic
    // drags its centre along: at y = 50 it has moved to 150 to stay within the radius of 100, so
    // 200 is then 50 below it, -0.5.
    const std::pair<JoystickMode, Vec2> cases[] = {
        {JoystickMode::Fixed, {0, 1}}, {JoystickMode::Floating, {0, 0.5f}}, {JoystickMode::Dynamic, {0, -0.5f}}};
    for (const auto& [mode, expected] : cases) {
        stick.mode = mode;
        Post(TouchChanged{0, TouchPhase::Began, {300, 250}});
        // A second finger comes and goes meanwhile and must neither take over the stick nor
        // release it.
        Post(TouchChanged{1, TouchPhase::Began, {10, 10}});
        for (const float y : {50, 200}) Post(TouchChanged{0, TouchPhase::Moved, {300, y}});
        Post(TouchChanged{1, TouchPhase::Ended, {10, 10}});
        EXPECT_LT(glm::length(stick.Value() - expected), 1e-3f) << EnumName(mode);
        Post(TouchChanged{0, TouchPhase::Ended, {300, 200}});
        EXPECT_EQ(stick.Value(), Vec2(0));
    }
}

}  // namespace
}  // namespace fizzwick

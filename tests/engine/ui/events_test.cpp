/*
 * Checks which widget or node receives an input and what happens to the focus. Most tests show a
 * pad of nine buttons, send input, and compare either the focused name or the list of notes.
 * Button clicks and the notes of Probe components go into the same list, heard, so its order shows
 * who was reached first. Focus, pointer and cancel events are followed from the input to their
 * handler, including handlers that pass them on or destroy the page.
 */
#include "engine/ui/ui_fixture.h"

namespace fizzwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what reaches it.
class Probe : public Component, public PointerHandler, public CancelHandler, public MoveHandler, public SelectHandler {
public:
    void OnPointerDown(PointerEvent& event) override { Note(fmt::format("down {}", event.pointer)); }
    void OnPointerUp(PointerEvent& event) override { Note(fmt::format("up {}", event.pointer)); }
    void OnSelect(UiEvent&) override { Note("select"); }
    void OnDeselect(UiEvent&) override { Note("deselect"); }
    // Keeps horizontal moves, so the focus stays where it is, and lets vertical ones travel on. It
    // leaves no note.
    void OnMove(MoveEvent& event) override { event.IsHorizontal() ? event.Use() : event.PassOn(); }
    void OnCancel(UiEvent& event) override {
        Note("cancel");
        if (passesOn) event.PassOn();
    }

    // Not owned. It must be set before the first event, since Note writes through it; AddProbe
    // does so.
    std::vector<std::string>* notes = nullptr;
    bool passesOn = false;

private:
    void Note(const std::string& what) const { notes->push_back(Name() + " " + what); }
};

class UiEvents : public UiFixture {
protected:
    Probe& AddProbe(Node& node) {
        Probe& probe = node.Add<Probe>();
        probe.notes = &heard;
        return probe;
    }

    Probe& AddProbe(std::string_view path) { return AddProbe(*canvas->FindBelow(path)); }

    // The format call turns the doubled braces into single ones, which leaves ${i} for Repeat to
    // fill in. Counting from 1 in three columns puts B1 to B3 on top, B4 to B6 in the middle and
    // B7 to B9 below. Only B5 is listened to.
    void ShowButtons(std::string_view more = "") {
        Show(fmt::format(R"(<Grid name="Pad" anchor="center" columns="3" cell="100 60" gap="10">
                                <Repeat count="9" from="1"><Button name="B${{i}}" text="${{i}}"/></Repeat>
                            </Grid>{})",
                         more));
        Hear(The<Button>("B5").onClick, "click");
    }

    // Gives an empty name when nothing has the focus.
    std::string FocusAfter(std::initializer_list<Key> keys) {
        for (const Key key : keys) Tap(key);
        return Focused();
    }
};

TEST_F(UiEvents, AButtonIsPressedByEveryKindOfInput) {
    ShowButtons();
    // The feedback goes into the same list as the click, which shows that it comes first.
    Events().onFeedback.Subscribe(app.get(), [&](Selectable&, UiFeedback kind) {
        if (kind == UiFeedback::Press) heard.emplace_back("sound");
    });
    const auto once = ElementsAre("sound", "click");

    Post(TouchChanged{3, TouchPhase::Began, CenterOf("B5")});
    Post(TouchChanged{3, TouchPhase::Ended, CenterOf("B5")});
    EXPECT_THAT(TakeHeard(), once);
    Click("B5");
    EXPECT_THAT(TakeHeard(), once);
    EXPECT_FALSE(Events().IsFocusVisible());
    // The click before left the focus on B5, so Return presses that button. The focus becomes
    // visible with the key, not with the pointer.
    Tap(Key::Return);
    EXPECT_THAT(TakeHeard(), once);
    EXPECT_TRUE(Events().IsFocusVisible());
    Post(PadAttached{.pad = 1});
    Post(PadChanged{1, PadControl::Action1, 1});
    EXPECT_THAT(TakeHeard(), once);
}

TEST_F(UiEvents, WhatKeepsAButtonFromBeingClicked) {
    // These run after the page is shown, one to a fresh page. For "masked", the pad is 3 * 60 + 2
    // * 10 = 200 high and B5 lies at 70 to 130 in it, so an offset of 200 takes it out of the
    // clip. "events off" stays last, because destroying the canvas does not undo it.
    const std::pair<const char*, std::function<void()>> obstacles[] = {
        {"switched off", [&] { The<Button>("B5").SetInteractable(false); }},
        {"group off", [&] { The("Pad").GetNode().Add<CanvasGroup>().interactable = false; }},
        {"group lets through", [&] { The("Pad").GetNode().Add<CanvasGroup>().blocksPointer = false; }},
        {"faded out", [&] { The("Pad").alpha = 0; }},
        {"canvas off", [&] { canvas->Get<Canvas>()->SetEnabled(false); }},
        {"hit test off", [&] { canvas->Get<Canvas>()->hitTest = false; }},
        {"covered", [&] { canvas->AddChild("Veil").Add<Backdrop>(); }},
        {"masked", [&] { The("Pad").clip = true, The("B5").offset = {0, 200}; }},
        {"events off", [&] { Events().SetEnabled(false); }},
    };
    for (const auto& [name, obstruct] : obstacles) {
        ShowButtons();
        obstruct();
        Click("B5");
        EXPECT_THAT(TakeHeard(), IsEmpty()) << name;
        canvas->DestroyNow();
    }
}

TEST_F(UiEvents, LabelsLetThePointerThroughAndOrderLiftsOverAVeil) {
    ShowButtons("<Backdrop name='Veil'/><Canvas name='Top' order='9'><Label name='Over' text='x'/></Canvas>");
    // The veil comes after the pad and would cover it. Order 1 lifts the pad above the veil, and
    // the label at order 9 does not catch the pointer.
    The("Pad").GetNode().Add<Canvas>().order = 1;
    MouseDown(CenterOf("B5"));
    Post(MouseMoved{CenterOf("B6")});
    MouseUp();
    EXPECT_THAT(heard, IsEmpty()) << "let go elsewhere";
    Click("B5");
    EXPECT_THAT(heard, ElementsAre("click"));
}

TEST_F(UiEvents, AButtonMayDestroyItsScreen) {
    ShowButtons();
    // The canvas goes while its own button is still reporting the click, so the event code must
    // cope with a target that vanishes under it.
    The<Button>("B5").onClick.Subscribe(app.get(), [&] { canvas->DestroyNow(); });
    Click("B5");
    EXPECT_EQ(FocusAfter({Key::DownArrow, Key::Return}), "");
    EXPECT_TRUE(Ui::Current().BuildDrawList({1280, 720}).batches.empty());
}

TEST_F(UiEvents, EachFingerHoldsItsOwnButtonUntilItLiftsOrTheButtonGoes) {
    ShowButtons();
    AddProbe("B1");
    // Without navigation the touch does not focus B1, so its probe notes no select.
    The<Button>("B1").navigation = NavigationMode::None;
    Post(TouchChanged{0, TouchPhase::Began, CenterOf("B1")});
    Post(TouchChanged{1, TouchPhase::Began, CenterOf("B5")});
    EXPECT_TRUE(The<Button>("B1").IsPressed() && The<Button>("B5").IsPressed());

    Post(TouchChanged{1, TouchPhase::Ended, CenterOf("B5")});
    // Switching off a held button ends its press: the probe gets its "up" although the finger has
    // not lifted.
    The("B1").SetActive(false);
    Frames();
    EXPECT_THAT(heard, ElementsAre("B1 down 0", "click", "B1 up 0"));
    EXPECT_FALSE(The<Button>("B1").IsPressed());
}

TEST_F(UiEvents, WhereThereIsNoWidgetThePointerReachesTheWorld) {
    ShowButtons();
    Node& model = MakeNode("Model");
    AddProbe(model);
    // Answers with the model for whatever position is asked, so the click on B5 shows that a
    // widget goes first. The mouse appears as pointer -1.
    Events().pickInWorld = [&](Vec2) { return Ref<Node>(&model); };
    Click("B5");
    Click(Vec2(5, 5));
    EXPECT_THAT(heard, ElementsAre("click", "Model down -1", "Model up -1"));
}

TEST_F(UiEvents, DirectionsMoveTheFocus) {
    ShowButtons();
    Events().firstSelected = &The("B5").GetNode();
    EXPECT_EQ(FocusAfter({Key::UpArrow}), "B5") << "a lost focus comes back first";
    // Up leads from B5 to B2 and left to B1, where the second left finds no neighbour and does not
    // wrap round.
    EXPECT_EQ(FocusAfter({Key::UpArrow, Key::LeftArrow, Key::LeftArrow}), "B1");

    The<Button>("B2").SetInteractable(false);
    The<Button>("B5").navigation = NavigationMode::None;
    EXPECT_EQ(FocusAfter({Key::RightArrow}), "B3");

    The<Button>("B3").navigation = NavigationMode::Explicit;
    The<Button>("B3").right = &The<Button>("B2");
    The<Button>("B2").right = &The<Button>("B7");
    // An explicit button follows its own links alone: B3 has none downwards and stays. Its right
    // link leads to B2, which is switched off, so the search goes on along B2's link to B7.
    EXPECT_EQ(FocusAfter({Key::DownArrow}), "B3");
    EXPECT_EQ(FocusAfter({Key::RightArrow}), "B7");

    Post(MouseMoved{CenterOf("B9")});
    EXPECT_EQ(Focused(), "B9");
}

TEST_F(UiEvents, AHeldDirectionRepeatsAfterAPauseEvenWhileTimeStandsStill) {
    ShowButtons();
    Time::SetScale(0);
    The<Button>("B1").Select();
    Post(KeyChanged{Key::DownArrow, true});
    // The press itself moves to B4, and the first 15 frames fall within the pause. B7 is in the
    // bottom row, so further repeats would leave the focus there.
    Frames(15);
    EXPECT_EQ(Focused(), "B4");
    Frames(15);
    EXPECT_EQ(Focused(), "B7");
}

TEST_F(UiEvents, ADialogTakesTheFocusAndKeepsIt) {
    ShowButtons("<Backdrop name='Veil' active='false'><Button name='Ok' text='Ok' size='80'/></Backdrop>");
    The<Button>("B5").Select();
    The("Veil").SetActive(true);
    // B5 had the focus before the veil appeared, yet Return must no longer press it.
    Tap(Key::Return);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(FocusAfter({Key::RightArrow}), "Ok");
    EXPECT_EQ(FocusAfter({Key::RightArrow, Key::UpArrow}), "Ok");

    std::vector<std::string> pressable;
    for (const VisibleWidget& widget : ListVisibleWidgets(*app)) {
        if (widget.pressable) pressable.push_back(widget.path + " " + widget.text);
    }
    EXPECT_THAT(pressable, ElementsAre("Screen/Veil/Ok Ok"));
}

TEST_F(UiEvents, CancelAndMoveBubbleToTheNearestHandler) {
    ShowButtons();
    AddProbe(*canvas);
    Probe& pad = AddProbe("Pad");
    AddProbe("B4");
    The<Button>("B1").Select();

    Tap(Key::Escape);
    // B1 has no probe, so the cancel climbs to the pad and stops there until passesOn is set.
    EXPECT_THAT(TakeHeard(), ElementsAre("Pad cancel"));
    pad.passesOn = true;
    Tap(Key::Escape);
    EXPECT_THAT(TakeHeard(), ElementsAre("Pad cancel", "Screen cancel"));

    EXPECT_EQ(FocusAfter({Key::RightArrow}), "B1") << "the move was used";
    EXPECT_EQ(FocusAfter({Key::DownArrow, Key::DownArrow}), "B7");
    // Selection does not bubble: the pad and the canvas have probes too, but only B4 notes it.
    EXPECT_THAT(TakeHeard(), ElementsAre("B4 select", "B4 deselect"));
}

}  // namespace
}  // namespace fizzwick

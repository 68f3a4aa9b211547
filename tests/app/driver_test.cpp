/*
 * Tests the scripted driver and the random monkey on a tiny game made for the purpose, a menu with
 * a pop-up over it. SmallGame builds that game from scene text, and each test puts its own buttons
 * into the pop-up; what those buttons do beyond plain data is in a small component. Play feeds a
 * script to the driver and returns what the script printed, while a failing line comes out as an
 * exception whose text the tests compare. Sizes, frame rates and restarts are checked through the
 * host and the files that are written.
 */
#include "drive/driver.h"

#include <sstream>

#include <gmock/gmock.h>

#include "drive/monkey.h"
#include "drive/script.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "engine/video.h"
#include "support/throws.h"

namespace fizzwick {
namespace {

using testing::HasSubstr;

/// What buttons do that data alone cannot.
class Mischief : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Action("Fail", &Mischief::Fail);
        fields.Action("Quit", &Mischief::Quit);
        fields.Action("Arm", &Mischief::Arm);
        fields.Action("Blink", &Mischief::Blink);
        fields.Action("Blank", &Mischief::Blank);
    }

    void Update() override {
        // The count is tested before it is lowered, so an idle component never goes below zero. A
        // blink that starts at 60 brings the menu back on the sixtieth update after it.
        if (blinking_ <= 0) return;
        --blinking_;
        if (blinking_ == 0) GetNode().Find("Menu/Container")->SetActive(true);
    }

private:
    void Fail() { LogError("the fuse blew"); }
    void Quit() { App::Current().Quit(); }
    /// Like a box of terms: its button works only while both of its toggles are on.
    void Arm() {
        const auto isOn = [&](std::string_view name) { return GetNode().FindBelow(name)->Get<Toggle>()->IsOn(); };
        GetNode().FindBelow("Armed")->Get<Button>()->SetInteractable(isOn("Terms") && isOn("Privacy"));
    }
    /// Nothing is shown for a moment, as while a screen loads, and then the menu comes back with a new button.
    void Blink() {
        // Blank comes first because it hides both containers, the pop-up included. Update later
        // shows only the menu, so the new button is reached by opening the pop-up again.
        Blank();
        blinking_ = 60;
        GetNode().FindBelow("Blank")->SetActive(true);
    }
    /// Nothing is shown, for good.
    void Blank() {
        for (const char* container : {"Menu/Container", "Popup/Container"}) GetNode().Find(container)->SetActive(false);
    }

    // Updates left until the menu returns, or zero while no blink is under way.
    int blinking_ = 0;
};

constexpr std::string_view kBackButton =
    R"x(<Button name="Back" text="Back" onClick="Popup/Container.SetActive(false)"/>)x";

/// A menu with a pop-up that covers it. `inPopup` goes into that.
DriverOptions SmallGame(std::string_view inPopup = kBackButton) {
    // The text is a format string, so a brace in it other than the pair that takes the pop-up's
    // content would have to be doubled. The widgets are there to be refused in different ways: one
    // disabled, one pushed out of view, two that share a name, and a panel that takes the pointer
    // from the menu beneath it.
    const std::string scene = fmt::format(R"x(
        <Canvas name="UI">
          <Mischief/>
          <Widget name="Menu">
            <Column name="Container" gap="8" anchor="center">
              <Label name="Title" text="Two &lt;b&gt;bold&lt;/b&gt; words"/>
              <Button name="Open" text="Open it" onClick="Popup/Container.SetActive(true)"/>
              <Button name="Locked" text="Locked" interactable="false"/>
              <Button name="Lost" text="Lost" offset="2000 0"/>
              <Button name="Twin" text="Twin"/>
              <Button name="Twin" text="Twin" onClick="Title.SetActive(false)"/>
              <InputField name="Name"/>
            </Column>
          </Widget>
          <Widget name="Popup">
            <Panel name="Container" active="false" blocksPointer="true">
              <Column name="Buttons" anchor="top-left">{}</Column>
            </Panel>
          </Widget>
        </Canvas>)x",
                                          inPopup);
    // The scene is captured by value because assemble runs after this function has returned, and
    // again at a restart.
    return {.assemble = [scene](App& app) {
        InstallEngine(app);
        app.Components().Add<Mischief>();
        LoadNode(scene);
    }};
}

// The name given to RunScript only labels the script in messages. A line that fails throws, so the
// text is returned only when the script has run through.
std::string Play(Driver& driver, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    RunScript(driver, in, "test.drive", out);
    return out.str();
}

TEST(Driver, PlaysAScriptAsAPersonWould) {
    Driver driver(SmallGame());
    // The first Twin has no action, so the title must still be there after it; the second hides
    // the title. The title is matched without its markup, as "bold words" spans a closing tag. Key
    // B after the typed text gives a small b, as no shift is held.
    const std::string screen = Play(driver, R"(
        # A comment.
        wait Menu
        expect bold words
        click Twin
        expect bold words
        click "Twin"#2
        absent bold words
        click Name
        type "Grüße "
        key B
        expect Grüße b
        click Menu/Container/Open
        wait Popup
        ui
        pad 1 DPadDown
        focused Back
        pad 1 Action1
        gone Popup
    )");
    // The screen text was printed by the ui line while the pop-up was open, so Open is listed as
    // covered although the script had clicked it before.
    EXPECT_THAT(screen, HasSubstr("layers: Menu Popup\n"));
    EXPECT_THAT(screen, testing::ContainsRegex(R"(Buttons/Back "Back" 0,0 [0-9]+x[0-9]+ \[pressable\])"));
    EXPECT_THAT(screen, testing::ContainsRegex(R"(Container/Open "Open it" [0-9, x]+ \[covered\])"));
}

TEST(Driver, FailsAtTheLineThatCannotBeDoneAndShowsTheScreen) {
    const std::pair<std::string, std::string> cases[] = {
        {"click Open\nclick Twin", "2: click Twin: Twin is covered by UI/Popup/Container"},
        {"click Locked", "Locked is disabled"},
        {"click Lost", "Lost is not visible"},
        {"click Back", "Back is not visible"},
        {"click Twin#3", "Twin#3 is not visible"},
        {"click Title", "Title takes no clicks"},
        {"expect Back", "\"Back\" is not visible"},
        {"absent Open", "\"Open\" is still visible"},
        {"wait Popup 1", "the layer Popup is still hidden after 1 s"},
        {"gone Popp 1", "there is no layer Popp"},
        {"type hello", "no text field is being edited"},
        {"focused Locked", "does not have the focus"},
        {"logged the fuse", "was not logged"},
        {"quits", "has not quit"},
        {"touch 5000 10", "off the screen"},
        {"key Spacebar", "\"Spacebar\" is none of A, B"},
        {"run soon", "\"soon\" is not a number"},
        {"run 1 2", "one argument too many"},
        {"pad 1", "an argument is missing"},
        {"size 0x0", "is no size"},
        {"\ndance", "2: dance: there is no such command"},
    };
    for (const auto& [script, complaint] : cases) {
        // A new game for each case, so that a pop-up opened by one script cannot change the
        // outcome of the next.
        Driver driver(SmallGame());
        EXPECT_THAT([&] { Play(driver, script); }, FailsSaying(complaint));
    }
    Driver driver(SmallGame());
    EXPECT_THAT([&] { Play(driver, "expect Nothing"); }, FailsSaying("On screen:\nlayers: Menu\n  UI/Menu/"));
}

TEST(Driver, FailsOnAnErrorInTheLogUnlessItIsAllowed) {
    Driver driver(SmallGame(R"(<Button name="Fuse" text="Fuse" onClick="Fail"/>)"));
    EXPECT_THAT([&] { Play(driver, "click Open\nclick Fuse"); },
                FailsSaying("2: click Fuse: unexpected error in the log"));
    // The same driver goes on after the failure, with the pop-up still open and the message still
    // in the log. So the first logged line finds the old error, and Fuse can be clicked without
    // opening anything.
    EXPECT_NO_THROW(Play(driver, "logged fuse blew\nallow fuse\nclick Fuse\nlogged fuse blew"));
}

TEST(Driver, HoldsForAsLongAsAskedAtTheGamesFrameRate) {
    Driver driver(SmallGame());
    App& app = driver.GetApp();
    int framesHeld = 0;
    // Each presented frame adds one if the key is down in it, so the sum is the number of frames
    // that saw the key held.
    app.On(Phase::Present).Subscribe(&app, [&] { framesHeld += RawInput::Current().IsHeld(Key::F1); });
    driver.PressKey(Key::F1, 0.5);
    // Half a second at 60 frames a second.
    EXPECT_EQ(framesHeld, 30);
    driver.GetHost().SetTargetFrameRate(30);
    driver.PressKey(Key::F1, 1);
    // At 30 frames a second a full second adds another 30 to the 30 from before.
    EXPECT_EQ(framesHeld, 60);
}

TEST(Driver, RestartsOnTheSameDataAndALaterDate) {
    Driver driver(SmallGame(R"(<Button name="Exit" text="Exit" onClick="Quit"/>)"));
    driver.GetHost().GetPreferences().SetInt("Kept", 1);
    const UtcTime start = driver.GetHost().Now();
    EXPECT_THAT([&] { Play(driver, "skip 86400\nclick Open\nclick Exit\nquits\nrun 1"); },
                FailsSaying("5: run 1: the game has quit"));
    // The pop-up was open when the game quit, so finding it gone shows that the scene was
    // assembled anew. The options on this line must reach the new host, while preferences and date
    // carry over from the old one.
    Play(driver, "restart --platform android -plvLanguage de\ngone Popup");

    Host& host = driver.GetHost();
    EXPECT_TRUE(host.GetPreferences().Has("Kept"));
    EXPECT_GT(host.Now(), start + std::chrono::days(1));
    EXPECT_TRUE(host.IsMobile());
    EXPECT_THAT(host.Arguments(), testing::IsSupersetOf({"-plvLanguage", "de"}));
}

TEST(Driver, TakesPicturesAtTheScreensSize) {
    const TempFolder folder;
    Driver driver(SmallGame());
    // The second picture is taken after a restart with no new size, so its height of 180 shows
    // that the size outlives the game.
    Play(driver, fmt::format("size 320x180\nshot {0}/a.png\nrestart\nshot {0}/b.png\nsize 400x300\nshot {0}/c.png",
                             folder.Path().string()));
    const Bitmap picture = Bitmap::Load(folder / "c.png");
    EXPECT_EQ(picture.Width(), 400);
    // The middle and a spot near the corner must differ, or a picture of one flat colour would
    // pass.
    EXPECT_NE(picture.At(200, 150), picture.At(2, 2));
    EXPECT_EQ(Bitmap::Load(folder / "b.png").Height(), 180);
}

TEST(Driver, RecordsWhatHappensBeforeTheCut) {
    const TempFolder folder;
    Driver driver(SmallGame());
    Play(driver, fmt::format("size 160x96\nrecord {0}/a.ogv\nrun 0.2\ncut\nrun 1\nrecord {0}/b.wav\nrun 0.5",
                             folder.Path().string()));
    // A run of 0.2 s gives 6 pictures at 30 a second. The second that runs after the cut would add
    // 30 more if it were recorded.
    EXPECT_EQ(VideoDecoder(folder / "a.ogv").FrameCount(), 6);
    // Half a second fills as many samples as kSampleRate, which fits two channels held in one
    // array: 0.5 times the rate, times 2.
    EXPECT_NEAR(static_cast<double>(ReadWave(folder / "b.wav").samples.size()), kSampleRate, 10);
}

TEST(Monkey, FindsAnErrorAndATrapAndNothingWhereThereIsNone) {
    // The result is a function without arguments, because the matcher has to make the call itself
    // to catch what it throws. Both values are captured by copy since the arguments are gone by
    // then.
    const auto monkeyIn = [](const std::string& inPopup, int steps = 120) {
        return [inPopup, steps] {
            Driver driver(SmallGame(inPopup));
            driver.Click("Open");
            RunMonkey(driver, 1, steps);
        };
    };
    const std::string back(kBackButton);
    EXPECT_THAT(monkeyIn(back + R"(<Button name="Fuse" text="Fuse" onClick="Fail"/>)"), FailsSaying("the fuse blew"));
    // With no Back button the panel covers the menu for good, and the one button that can be
    // pressed does nothing.
    EXPECT_THAT(monkeyIn(R"(<Button name="Useless" text="Useless"/>)"),
                FailsSaying("no way out of the screen [Menu, Popup]"));
    // Quitting counts as a way out, so the monkey ends without complaint.
    EXPECT_NO_THROW(monkeyIn(back + R"(<Button name="Exit" text="Exit" onClick="Quit"/>)")());
    // An empty screen that once led back by itself proves nothing about one that stays empty.
    EXPECT_THAT(monkeyIn(back + R"(<Button name="Blink" text="Blink" onClick="Blink"/>
                                   <Button name="Blank" text="Blank" active="false" onClick="Blank"/>)",
                         400),
                FailsSaying("no way out of the screen []"));
    // The button's way out opens only once the monkey has both toggles on together, which takes more than one try each.
    const std::string terms = R"x(<Toggle name="Terms" kind="Check" text="Terms" onValueChanged="Arm"/>
                                 <Toggle name="Privacy" kind="Check" text="Privacy" onValueChanged="Arm"/>
                                 <Button name="Clear" text="Clear" onClick="Terms.SetOn(false)"/>
                                 <Button name="Armed" text="Armed" interactable="false" onClick="Quit"/>)x";
    // Several seeds are tried because one seed could reach the exit by a lucky order of clicks.
    // Clear works against the monkey, as it switches Terms off again.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        EXPECT_NO_THROW({
            Driver driver(SmallGame(terms));
            driver.Click("Open");
            RunMonkey(driver, seed, 120);
        }) << "seed "
           << seed;
    }
}

}  // namespace
}  // namespace fizzwick

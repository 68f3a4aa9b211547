/*
 * Follows a text from markup to pixels, and checks the editing of a single line. Markup is
 * stripped or split into spans, Fonts::Shape places the words within bounds, and Fonts::Draw turns
 * a placed word into a bitmap. Several shaping tests first shape without bounds to learn the
 * natural width, then ask for a share of it, so they need no fixed letter widths.
 */
#include <gmock/gmock.h>

#include "engine/render/text/fonts.h"
#include "engine/render/text/rich_text.h"
#include "engine/render/theme.h"
#include "engine/ui/text/line_editor.h"

namespace fizzwick {
namespace {

// Words carry no spaces or line breaks, so the result compares only with text that has had them
// taken out.
std::string Joined(const ShapedText& shaped) {
    std::string letters;
    for (const ShapedWord& word : shaped.words) letters += word.text;
    return letters;
}

TEST(RichText, ShowsWhatIsNoSoundTagAsItStands) {
    // A tag that is malformed, out of range or closes nothing stays visible. A known tag vanishes
    // even if it is left open, as b does before the closing color. Of two opening brackets in a
    // row, only the second starts a tag.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>Bold</b> <size=12>(Captain)</size>", "Bold (Captain)"},
        {"<color=#FF0000>red<b></color>open", "redopen"},
        {"a < b > c", "a < b > c"},
        {"<<b>x", "<x"},
        {"</b>x<", "</b>x<"},
        {"<color=#XYZ>x</color>", "<color=#XYZ>x</color>"},
        {"<size=99999>x", "<size=99999>x"},
        {"<size=nan>x", "<size=nan>x"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(WithoutTags(text), shown);
}

TEST(RichText, AClosingTagRestoresTheOuterMarkup) {
    // Closing the inner color brings back the outer one, but b was not closed and so still holds
    // for c.
    const auto spans = ParseRichText("<color=good>a<color=#102030><b>b</color>c");
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[1].markup.color, Color::Rgb(0x102030));
    EXPECT_EQ(spans[2].markup.color, Theme::Get().good);
    EXPECT_TRUE(spans[2].markup.bold);
}

TEST(RichText, CapitalsGoBeyondAscii) {
    // The sharp s becomes two letters, so the result can be longer than the input and cannot be
    // built in place letter by letter.
    EXPECT_EQ(InCapitals("Schließen, zurück: łódź, привет"), "SCHLIESSEN, ZURÜCK: ŁÓDŹ, ПРИВЕТ");
}

TEST(Shaping, EveryLetterStaysWithinAnyBounds) {
    Fonts fonts;
    const std::string text = "Die <b>Geschwindigkeitsbegrenzung</b> deines Roboters\nwurde erhöht";
    for (const bool wrap : {true, false}) {
        // The long word is wider than some of these bounds, so neither wrapping nor its absence
        // may let it stick out or lose letters. The tenth of a unit below allows for rounding.
        for (const Vec2 bounds : {Vec2(900, 90), Vec2(300, kUnbounded), Vec2(300, 30), Vec2(90, 400), Vec2(120, 60)}) {
            const ShapedText shaped = fonts.Shape(text, {.bounds = bounds, .wrap = wrap, .alignment = 0.5f});
            EXPECT_EQ(Joined(shaped), "DieGeschwindigkeitsbegrenzungdeinesRoboterswurdeerhöht");
            for (const ShapedWord& word : shaped.words) {
                EXPECT_GE(word.origin.x, -0.1f);
                EXPECT_LE(word.origin.x + word.width, bounds.x + 0.1f) << word.text << " in " << bounds.x;
                EXPECT_LE(word.origin.y, bounds.y) << word.text << " in " << bounds.y;
            }
        }
    }
}

TEST(Shaping, WrapsOrShrinksAsAskedButStaysReadable) {
    Fonts fonts;
    const std::string text = "Not all players are ready";
    const float natural = fonts.Shape(text, {}).size.x;
    const auto shape = [&](float share, bool wrap) {
        const ShapedText shaped = fonts.Shape(text, {.bounds = {natural * share, kUnbounded}, .wrap = wrap});
        return std::pair(shaped.lineCount, std::lround(shaped.words.front().size));
    };
    EXPECT_EQ(shape(1, true), std::pair(1, 22L));
    EXPECT_EQ(shape(0.9f, true), std::pair(2, 22L));
    // 22 * 0.9 is 19.8, which rounds to 20. At a share of 0.6 the size would be 13.2, too small to
    // read, so the line breaks even though wrap is off, and stays at 16.
    EXPECT_EQ(shape(0.9f, false), std::pair(1, 20L));
    EXPECT_EQ(shape(0.6f, false), std::pair(2, 16L));
    // Without a space there is nowhere to break, however narrow the bounds.
    EXPECT_EQ(fonts.Shape("2,400", {.bounds = {25, 100}, .wrap = false}).lineCount, 1);
}

// A line that would have to shrink below the smallest readable size stays at that size and ends in an ellipsis, within
// its room; one that fits at a readable size only shrinks.
TEST(Shaping, AnEllipsisEndsALineThatWouldGrowTooSmall) {
    Fonts fonts;
    const float smallest = Theme::Get().smallestText;
    for (const std::string text : {"Maximilian_Wolkenstein", "WWWWWWWWWWWWWWWWWWWWWWWWW", "Ann Bea Cleo Dora Ella"}) {
        const ShapedText natural = fonts.Shape(text, {});
        // The share of the natural width at which the text has shrunk exactly to the smallest
        // size. With sizes 16 and 22 it would be 0.73, and the shares 0.75 and 0.71 would test
        // both sides of the limit.
        const float readable = smallest / natural.words.front().size;
        std::string letters = text;
        std::erase(letters, ' ');
        for (const float share : {1.0f, readable + 0.02f, readable - 0.02f, 0.3f}) {
            const float width = natural.size.x * share;
            const ShapedText shaped = fonts.Shape(text, {.bounds = {width, 28}, .wrap = false, .ellipsis = true});
            const std::string shown = Joined(shaped);
            EXPECT_EQ(shaped.lineCount, 1);
            EXPECT_LE(shaped.size.x, width + 0.1f) << text << " in " << width;
            EXPECT_GE(shaped.words.back().size, smallest - 0.01f) << text << " in " << width;
            if (share >= readable) {
                EXPECT_EQ(shown, letters) << text << " in " << width;
            } else {
                ASSERT_TRUE(shown.ends_with("\u2026")) << shown;
                // The ellipsis takes three bytes in UTF-8. What precedes it must be an unchanged
                // beginning of the text, and the next check wants at least one letter there.
                EXPECT_TRUE(letters.starts_with(shown.substr(0, shown.size() - 3))) << shown;
                EXPECT_GT(shown.size(), 3u) << text << " in " << width;
            }
        }
    }
}

TEST(Shaping, WhatIsDrawnMatchesWhatWasMeasuredAtAnyScale) {
    Fonts fonts;
    for (const char* style : {"caption", "title"}) {
        for (const float scale : {1.0f, 1.067f, 3.0f}) {
            const ShapedWord word = fonts.Shape("ÄHNLICHKEITEN", {TextStyle::Parse(style)}).words.at(0);
            const Lettering drawn = fonts.Draw(word, scale);
            // The bitmap ends at the ink and the width at the pen's advance, hence a tolerance of
            // 15% of the size: 9 pixels for size 20 at scale 3.
            EXPECT_NEAR(drawn.left + drawn.bitmap.Width(), word.width * scale, word.size * scale * 0.15f);
            // The top counts from the baseline, and capitals do not reach below it, so top and
            // height cancel out.
            EXPECT_NEAR(drawn.top + drawn.bitmap.Height(), 0, 2) << "off the baseline";
        }
    }
}

TEST(Shaping, ForeignLettersTakeTheFallbackAndBadBytesDoNoHarm) {
    Fonts fonts;
    // The length is given because the text holds a zero byte, which would end it early: 3 + 12 + 1
    // bytes up to the second space, then four more. 0xFF is never valid in UTF-8, and 0xC3 lacks
    // its second byte.
    const ShapedText shaped = fonts.Shape(std::string("Hi Привет \xFF\xC3\0x", 20), {});
    EXPECT_EQ(shaped.words.at(0).face, Typeface::Body);
    EXPECT_EQ(shaped.words.at(1).face, Typeface::Fallback);
    for (const ShapedWord& word : shaped.words) EXPECT_FALSE(fonts.Draw(word, 1).bitmap.Empty());
}

TEST(LineEditor, EditsByLettersAndWords) {
    LineEditor editor;
    editor.SetText("grüne\n Wiese");
    editor.EraseLeft(true);
    EXPECT_EQ(editor.Text(), "grüne ");

    editor.MoveLeft(true, false);
    // Steps over the g, then extends the selection by two letters. The ü is one step although it
    // has two bytes.
    editor.MoveRight(false, false);
    editor.MoveRight(false, true);
    editor.MoveRight(false, true);
    EXPECT_EQ(editor.SelectedText(), "rü");

    // Replaces the selection, which leaves g, n, e and a space. With a limit of 7 letters only
    // three of the four fit, giving "göööne ", and EraseRight then takes the n.
    editor.Insert("öööö", 7);
    editor.EraseRight(false);
    EXPECT_EQ(editor.Text(), "göööe ");
}

}  // namespace
}  // namespace fizzwick

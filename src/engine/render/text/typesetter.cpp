/*
 * Cuts a text into pieces once, then lays them out at one scale after another until they fit the
 * bounds. The constructor fills pieces_ through AddSpan and AddPiece, while next_ carries gaps,
 * line feeds and the leave to start a line over to the coming piece. Fit picks the scales and may
 * rewrite pieces_ to cut words or to end in an ellipsis. Set changes no member and starts from
 * unscaled pieces, so it can be repeated at any scale.
 */
#include "engine/render/text/typesetter.h"

#include <algorithm>
#include <span>
#include <utility>

#include "base/text.h"
#include "engine/render/text/fonts.h"
#include "engine/render/theme.h"

namespace fizzwick {
namespace {

/// A text that is given just the room it asked for must fit, whatever the rounding on the way.
constexpr float kSlack = 0.05f;
constexpr float kLastResortSize = 6;
constexpr const char* kEllipsis = "\u2026";

}  // namespace

Typesetter::Typesetter(Fonts& fonts, std::string_view text, const TextFormat& format) : fonts_(fonts), format_(format) {
    if (!format.rich) {
        AddSpan({std::string(text), {}});
        return;
    }
    for (const TextSpan& span : ParseRichText(text)) AddSpan(span);
}

void Typesetter::AddSpan(const TextSpan& span) {
    // The body type is bold already, so what is to stand out takes the headings' type.
    const ShapedWord look{.face = span.markup.bold ? Typeface::Heading : format_.style.face,
                          .size = span.markup.size.value_or(format_.style.size),
                          .italic = span.markup.italic,
                          .color = span.markup.color};
    const std::string text = format_.style.upper ? InCapitals(span.text) : EncodeUtf8(DecodeUtf8(span.text));

    std::string word;
    for (const char letter : text) {
        // The cast matters where char is signed: the bytes of a letter beyond ASCII would be
        // negative there and pass for white space.
        if (static_cast<unsigned char>(letter) > ' ') {
            word += letter;
            // A hyphen ends its piece, so "well-known" may break after "well-", but one that
            // begins a word, as in "-5", stays with what follows.
            if (letter != '-' || word.size() == 1) continue;
        }
        AddPiece(std::exchange(word, {}), look);
        next_.mayStartLine = true;
        if (letter == ' ' || letter == '\t') next_.gapBefore += fonts_.Measure(" ", look.face).width * look.size;
        // The gap gathered so far is dropped, so spaces ahead of a line feed take no room, while
        // the count of feeds goes on.
        if (letter == '\n') next_ = {.lineFeedsBefore = next_.lineFeedsBefore + 1, .mayStartLine = true};
    }
    // No leave to start a line is given here, so in "<b>a</b>b" the two pieces stay together as
    // one word.
    AddPiece(std::move(word), look);
}

void Typesetter::AddPiece(std::string text, ShapedWord look) {
    // Returning before next_ is used up lets several spaces in a row add up to one gap.
    if (text.empty()) return;
    const Fonts::WordMeasure measure = fonts_.Measure(text, look.face);
    look.text = std::move(text);
    // The measure may name another face than the one asked for, and the width holds for that face.
    look.face = measure.face;
    look.width = measure.width * look.size;
    next_.word = std::move(look);
    pieces_.push_back(std::exchange(next_, {}));
}

void Typesetter::CutPiecesWiderThan(float width) {
    for (Piece& piece : std::exchange(pieces_, {})) {
        // The first part inherits the gap and line feeds. AddPiece then clears next_, so later
        // parts get only the leave to start a line.
        next_ = piece;
        next_.mayStartLine = true;
        std::string part;
        for (const char32_t letter : DecodeUtf8(piece.word.text)) {
            const std::string bytes = EncodeUtf8({&letter, 1});
            // A part takes at least one letter, however narrow the width. With letters 4 wide and
            // a width of 10, parts hold two letters each, as a third would make 12.
            if (piece.word.width > width && !part.empty() &&
                fonts_.Measure(part + bytes, piece.word.face).width * piece.word.size > width) {
                AddPiece(std::exchange(part, {}), piece.word);
                next_.mayStartLine = true;
            }
            part += bytes;
        }
        AddPiece(std::move(part), piece.word);
    }
}

// Keeps, of the text, what fits in `width` together with the ellipsis that ends it. Widths are at the pieces' own size.
void Typesetter::EndInEllipsis(float width) {
    float x = 0;
    for (Piece& piece : std::exchange(pieces_, {})) {
        const float dots = fonts_.Measure(kEllipsis, piece.word.face).width * piece.word.size;
        x += piece.gapBefore;
        // A piece stays whole only if the ellipsis would still fit behind it, because the next
        // piece may be the one that is cut.
        if (x + piece.word.width + dots <= width) {
            x += piece.word.width;
            pieces_.push_back(std::move(piece));
            continue;
        }
        std::string part;
        for (const char32_t letter : DecodeUtf8(piece.word.text)) {
            std::string longer = part + EncodeUtf8({&letter, 1});
            if (x + fonts_.Measure(longer, piece.word.face).width * piece.word.size + dots > width) break;
            part = std::move(longer);
        }
        next_ = piece;
        // The part may be empty, and then the ellipsis stands alone. The pieces after it are
        // dropped.
        AddPiece(part + kEllipsis, piece.word);
        return;
    }
}

float Typesetter::UnbreakableWidth(size_t first) const {
    float width = pieces_[first].word.width;
    // Gaps need no adding: white space also gives leave to start a line, so a piece without that
    // leave has none before it.
    for (size_t i = first + 1; i < pieces_.size() && !pieces_[i].mayStartLine; ++i) width += pieces_[i].word.width;
    return width;
}

float Typesetter::WidestUnbreakable() const {
    float widest = 0;
    for (size_t i = 0; i < pieces_.size(); ++i) {
        if (i == 0 || pieces_[i].mayStartLine) widest = std::max(widest, UnbreakableWidth(i));
    }
    return widest;
}

ShapedText Typesetter::Fit() {
    ShapedText shaped = Set(1, kUnbounded);
    const float size = format_.style.size;
    const float width = std::max(format_.bounds.x, 0.0f) + kSlack;
    if (shaped.size.x <= width && FitsHeight(shaped, 1)) return shaped;

    const float readable = std::min(1.0f, Theme::Get().smallestText / size);
    if (!format_.wrap && format_.ellipsis && shaped.size.x * readable > width) {
        // Set will shrink the result, so the room is converted to unscaled units: 100 wide at a
        // scale of 0.5 is 200 here.
        EndInEllipsis(width / readable);
        return Set(readable, kUnbounded);
    }
    // With wrapping only the widest word must fit the width, otherwise the whole line must.
    const float unbroken = format_.wrap ? WidestUnbreakable() : shaped.size.x;
    float scale = std::clamp(width / std::max(unbroken, 1.0f) - 1e-4f, readable, 1.0f);

    // A word that is still too wide shrinks a little further, and is cut only if that does not help.
    if (const float whole = width / std::max(WidestUnbreakable(), 1.0f) - 1e-4f; whole < scale) {
        const bool mayBeCut = format_.wrap && format_.bounds.y >= 2 * size * scale;
        // With a scale of 0.5, a word that fits at 0.45 is shrunk to that, being above 0.4. One
        // that needs 0.3 is cut at 0.5 if it may be, and otherwise shrinks, though not below the
        // last resort size.
        if (whole >= scale * 0.8f || !mayBeCut) scale = std::max(whole, kLastResortSize / size);
        if (whole < scale) CutPiecesWiderThan(width / scale);
    }

    // The step is a 24th of the scale but at least half a unit of the style's size, so the loop
    // ends. At the last resort size the result is returned even if it is too high.
    for (;; scale -= std::max(scale / 24, 0.5f / size)) {
        shaped = Set(scale, width);
        if (FitsHeight(shaped, scale) || scale * size <= kLastResortSize) return shaped;
    }
}

bool Typesetter::FitsHeight(const ShapedText& shaped, float scale) const {
    // Takes off the spacing beyond one line's own size, so a single line of size 22 needs bounds
    // 22 high.
    const float leading = (Fonts::kLineSpacing - 1) * format_.style.size * scale;
    return shaped.size.y - leading <= format_.bounds.y + kSlack;
}

ShapedText Typesetter::Set(float scale, float width) const {
    ShapedText shaped;
    size_t lineStart = 0;
    float x = 0;
    const auto breakLine = [&] {
        FinishLine(shaped, std::exchange(lineStart, shaped.words.size()), scale);
        x = 0;
    };
    for (size_t i = 0; i < pieces_.size(); ++i) {
        const Piece& piece = pieces_[i];
        for (int feed = 0; feed < piece.lineFeedsBefore; ++feed) breakLine();
        const bool lineHasWords = shaped.words.size() > lineStart;
        x += piece.gapBefore * scale;
        // The whole unbreakable run is tested, so a word of several markups moves down together.
        // The gap before it is dropped at the break, and a line that is still empty takes the word
        // however wide it is.
        if (piece.mayStartLine && x + UnbreakableWidth(i) * scale > width) {
            if (lineHasWords) breakLine();
            x = 0;
        }

        ShapedWord& word = shaped.words.emplace_back(piece.word);
        word.size *= scale;
        word.width *= scale;
        word.origin.x = x;
        x += word.width;
        shaped.size.x = std::max(shaped.size.x, x);
    }
    // Closes the last line, so even an empty text has one line and its height.
    breakLine();
    // Must follow the last line, since the indents depend on the final width of the whole text.
    AlignLines(shaped);
    return shaped;
}

void Typesetter::FinishLine(ShapedText& shaped, size_t firstWord, float scale) const {
    const std::span<ShapedWord> line = std::span(shaped.words).subspan(firstWord);
    const float size = line.empty() ? format_.style.size * scale : std::ranges::max(line, {}, &ShapedWord::size).size;
    const float height = size * Fonts::kLineSpacing;

    // Capitals stand in the middle of the line, which is what the eye takes for centred.
    const float baseline = shaped.size.y + (height + fonts_.CapitalHeight(format_.style.face) * size) / 2;
    for (ShapedWord& word : line) word.origin.y = baseline;
    shaped.size.y += height;
    ++shaped.lineCount;
}

void Typesetter::AlignLines(ShapedText& shaped) const {
    float baseline = -1;
    float indent = 0;
    // Going backwards, the first word met on each baseline is the last of its line and shows where
    // the line ends. If that is 60 of 100 at an alignment of 0.5, the line moves by 20.
    for (auto word = shaped.words.rbegin(); word != shaped.words.rend(); ++word) {
        if (std::exchange(baseline, word->origin.y) != word->origin.y) {
            indent = (shaped.size.x - word->origin.x - word->width) * format_.alignment;
        }
        word->origin.x += indent;
    }
}

}  // namespace fizzwick

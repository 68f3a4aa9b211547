#pragma once

#include <string_view>
#include <vector>

#include "engine/render/text/rich_text.h"
#include "engine/render/text/shaped_text.h"

namespace fizzwick {

class Fonts;

/// The work behind `Fonts::Shape`: cuts a text into words, then tries sizes until the lines fit the bounds.
class Typesetter {
public:
    Typesetter(Fonts& fonts, std::string_view text, const TextFormat& format);

    ShapedText Fit();

private:
    /// A word, or the part of one that has one markup.
    struct Piece {
        ShapedWord word;
        float gapBefore = 0;
        int lineFeedsBefore = 0;
        bool mayStartLine = false;
    };

    void AddSpan(const TextSpan& span);
    void AddPiece(std::string text, ShapedWord look);
    void CutPiecesWiderThan(float width);
    void EndInEllipsis(float width);
    float UnbreakableWidth(size_t first) const;
    float WidestUnbreakable() const;

    ShapedText Set(float scale, float width) const;
    void FinishLine(ShapedText& shaped, size_t firstWord, float scale) const;
    void AlignLines(ShapedText& shaped) const;
    bool FitsHeight(const ShapedText& shaped, float scale) const;

    Fonts& fonts_;
    TextFormat format_;
    std::vector<Piece> pieces_;
    Piece next_;  ///< Gathers the white space ahead of the coming piece.
};

}  // namespace fizzwick

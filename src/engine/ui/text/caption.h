#pragma once

#include <string>
#include <vector>

#include "engine/localization/term.h"
#include "engine/ui/text/shaped_text.h"

namespace fizzwick {

/// The text of a label or a control: a term, which follows the language, or else a literal. It keeps the shapes that
/// were last asked for, so asking every frame costs nothing.
class Caption {
public:
    Term term;
    std::string text;

    const std::string& Text() const;

    /// Both return whether what is read has changed.
    bool SetText(std::string literal);
    bool SetTerm(std::string_view key);

    /// Good until the next call.
    const ShapedText& Shape(const TextFormat& format);

private:
    struct Kept {
        TextFormat format;
        ShapedText shaped;
    };

    const ShapedText& Exactly(const TextFormat& format);

    std::string shapedFrom_;
    std::vector<Kept> kept_;  ///< Last used last.
};

}  // namespace fizzwick

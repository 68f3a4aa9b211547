#pragma once

#include <string>
#include <vector>

#include "engine/localization/term.h"
#include "engine/render/text/shaped_text.h"

namespace fizzwick {

/// The text of a label or a control: a term or a composed text, which follow the language, or else a literal. It keeps
/// the shapes that were last asked for, so asking every frame costs nothing.
class Caption {
public:
    Term term;
    std::string text;

    const std::string& Text() const;

    /// All return whether what is read has changed.
    bool SetText(std::string literal);
    bool SetTerm(std::string_view key);
    bool Compose(Composer composer);

    /// Good until the next call.
    const ShapedText& Shape(const TextFormat& format);

private:
    struct Kept {
        TextFormat format;
        ShapedText shaped;
    };

    const ShapedText& Exactly(const TextFormat& format);

    Composer composer_;
    mutable std::string composed_;
    mutable int composedIn_ = 0;  ///< The language's generation.
    std::string shapedFrom_;
    std::vector<Kept> kept_;  ///< Last used last.
};

}  // namespace fizzwick

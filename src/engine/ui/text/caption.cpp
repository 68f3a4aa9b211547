/*
 * Resolves a caption's text from one of three sources and shapes it on demand. A term wins over a
 * composed text, and that over the literal. Shape compares the resolved text with the one last
 * shaped, so a change of language empties the kept shapes without any notification.
 */
#include "engine/ui/text/caption.h"

#include <algorithm>

#include "engine/localization/localization.h"
#include "engine/render/text/fonts.h"
#include "engine/scene/app.h"

namespace fizzwick {
namespace {

/// The natural shape, the one that the layout measured, and the one that is drawn.
constexpr size_t kShapesKept = 3;

}  // namespace

const std::string& Caption::Text() const {
    if (term) return Localization::Current().Translate(term.Key());
    if (!composer_) return text;
    if (const int generation = Localization::Current().Generation(); generation != composedIn_) {
        composed_ = composer_();
        composedIn_ = generation;
    }
    return composed_;
}

bool Caption::SetText(std::string literal) {
    // Compared before the assignment, since Text() may return a reference to `text` itself.
    const bool changed = literal != Text();
    text = std::move(literal);
    term = {};
    composer_ = {};
    return changed;
}

bool Caption::SetTerm(std::string_view key) {
    composer_ = {};
    if (!key.empty() && key == term.Key()) return false;
    term = Term::Parse(key);
    text.clear();
    return true;
}

bool Caption::Compose(Composer composer) {
    // A copy, because Text() may refer to `composed_`, which is overwritten below.
    const std::string before = Text();
    term = {};
    text.clear();
    composed_ = composer();
    composedIn_ = Localization::Current().Generation();
    composer_ = std::move(composer);
    return composed_ != before;
}

const ShapedText& Caption::Shape(const TextFormat& format) {
    if (const std::string& now = Text(); now != shapedFrom_) {
        shapedFrom_ = now;
        kept_.clear();
    }
    // A text that fits unwrapped has the same shape for all bounds that hold it, so it needs one
    // kept entry however often they change. The 0.01 absorbs rounding.
    TextFormat unbounded = format;
    unbounded.bounds = Vec2(kUnbounded);
    const ShapedText& natural = Exactly(unbounded);
    return glm::all(glm::lessThanEqual(natural.size, format.bounds + 0.01f)) ? natural : Exactly(format);
}

const ShapedText& Caption::Exactly(const TextFormat& format) {
    if (const auto known = std::ranges::find(kept_, format, &Kept::format); known != kept_.end()) {
        // Moves the entry to the back, so the front is the one unused for longest and back() is
        // the answer in both branches.
        std::rotate(known, known + 1, kept_.end());
    } else {
        if (kept_.size() == kShapesKept) kept_.erase(kept_.begin());
        kept_.push_back({format, AppState<Fonts>().Shape(shapedFrom_, format)});
    }
    return kept_.back().shaped;
}

}  // namespace fizzwick

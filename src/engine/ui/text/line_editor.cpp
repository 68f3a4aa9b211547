/*
 * Edits a line held as UTF-32 code points, so that a place is a plain index. Replacing and erasing
 * all end in Insert, which swaps the selection for new letters; without a selection, the erasing
 * methods first make one by moving the caret.
 */
#include "engine/ui/text/line_editor.h"

#include "base/text.h"

namespace fizzwick {

void LineEditor::SetText(std::string_view text) {
    SelectAll();
    Insert(text);
}

std::string LineEditor::Text() const {
    return EncodeUtf8(letters_);
}

std::string LineEditor::SelectedText() const {
    return EncodeUtf8(std::u32string_view(letters_).substr(SelectionStart(), SelectionEnd() - SelectionStart()));
}

void LineEditor::MoveTo(size_t place, bool selecting) {
    caret_ = std::min(place, letters_.size());
    if (!selecting) mark_ = caret_;
}

void LineEditor::MoveLeft(bool byWord, bool selecting) {
    if (HasSelection() && !selecting) return MoveTo(SelectionStart(), false);
    // By word, it goes on over spaces and then letters to the start of a word: from the end of "ab
    // cd" it stops at 3.
    size_t place = caret_ > 0 ? caret_ - 1 : 0;
    while (byWord && place > 0 && (letters_[place] == U' ' || letters_[place - 1] != U' ')) --place;
    MoveTo(place, selecting);
}

void LineEditor::MoveRight(bool byWord, bool selecting) {
    if (HasSelection() && !selecting) return MoveTo(SelectionEnd(), false);
    // May lie one past the end, which MoveTo clamps.
    size_t place = caret_ + 1;
    while (byWord && place < letters_.size() && (letters_[place] == U' ' || letters_[place - 1] != U' ')) ++place;
    MoveTo(place, selecting);
}

void LineEditor::SelectAll() {
    mark_ = 0;
    caret_ = letters_.size();
}

void LineEditor::Insert(std::string_view text, size_t maxLength) {
    std::u32string added = DecodeUtf8(text);
    std::erase_if(added, [](char32_t letter) { return letter < 0x20 || (letter >= 0x7F && letter < 0xA0); });

    const size_t start = SelectionStart();
    // Erased before the room is counted, so the replaced letters free their places.
    letters_.erase(start, SelectionEnd() - start);
    // With a limit of 5 and 4 letters left, one is kept. The inner min stops the unsigned
    // subtraction from wrapping when the text is already over the limit.
    if (maxLength > 0) added.resize(std::min(added.size(), maxLength - std::min(maxLength, letters_.size())));
    letters_.insert(start, added);
    MoveTo(start + added.size(), false);
}

void LineEditor::EraseLeft(bool byWord) {
    // At the start of the text this selects nothing, and Insert then changes nothing.
    if (!HasSelection()) MoveLeft(byWord, true);
    Insert("");
}

void LineEditor::EraseRight(bool byWord) {
    if (!HasSelection()) MoveRight(byWord, true);
    Insert("");
}

}  // namespace fizzwick

#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace fizzwick {

/// One line of text with a caret and a selection. Places count letters, not bytes.
class LineEditor {
public:
    /// Puts the caret at the end.
    void SetText(std::string_view text);
    std::string Text() const;
    const std::u32string& Letters() const { return letters_; }

    size_t Caret() const { return caret_; }
    size_t SelectionStart() const { return std::min(caret_, mark_); }
    size_t SelectionEnd() const { return std::max(caret_, mark_); }
    bool HasSelection() const { return caret_ != mark_; }
    std::string SelectedText() const;

    void MoveTo(size_t place, bool selecting);
    void MoveLeft(bool byWord, bool selecting);
    void MoveRight(bool byWord, bool selecting);
    void SelectAll();

    /// Replaces the selection. Control characters are dropped, and so is what `maxLength` (0: any) has no room for.
    void Insert(std::string_view text, size_t maxLength = 0);
    /// These erase the selection if there is one.
    void EraseLeft(bool byWord);
    void EraseRight(bool byWord);

private:
    std::u32string letters_;
    size_t caret_ = 0;
    size_t mark_ = 0;  ///< The selection's other end.
};

}  // namespace fizzwick

#pragma once

#include "engine/host/input_event.h"
#include "engine/scene/event.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/text/caption.h"
#include "engine/ui/text/line_editor.h"

namespace fizzwick {

/// One line of text for the player to edit. Editing begins when it gets the focus; Return and Escape end it.
class InputField : public Selectable, public SubmitHandler, public CancelHandler, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    /// Raised for every change, whether the player or code made it.
    Event<std::string> onValueChanged;
    Event<std::string> onSubmit;
    /// However the editing ended.
    Event<std::string> onEndEdit;
    Event<> onSelect;
    Event<> onDeselect;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    void SetTextSilently(std::string_view text);
    /// Shows dots, and lets nothing be copied out.
    void SetMaxLength(int letters) { maxLength_ = letters; }

    bool IsEditing() const { return editing_; }
    /// Takes the focus too.
    void BeginEditing();
    void EndEditing();

    bool TakesFocusFromPointer(bool hovering) const override;
    bool HoldsKeyboard() const override { return editing_; }
    void OnSelect(UiEvent& event) override;
    void OnDeselect(UiEvent& event) override;
    void OnSubmit(UiEvent& event) override;
    void OnCancel(UiEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

    float OwnWidth() override { return 320; }
    float OwnHeight(float width) override;
    std::string VisibleText() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void PaintControl(Painter& painter) override;

private:
    void Update() override;
    void AnnounceFocus(bool focused);
    void Type(std::string_view text);
    void Handle(const KeyChanged& key);
    void HandleShortcut(Key key);
    void Submit();
    void TakeEdits();

    std::string ShownText() const;
    Rect TextRoom() const;
    const ShapedText& ShapeLine();
    float PositionOf(size_t place);
    size_t PlaceAt(Vec2 pixel);
    void PaintEditing(Painter& painter, Vec2 origin);

    std::string text_;
    Caption placeholder_;
    bool masked_ = false;
    bool digitsOnly_ = false;
    int maxLength_ = 0;

    LineEditor editor_;
    Caption line_;
    std::string measuredLine_;
    std::vector<float> positions_;  ///< Of each place in `measuredLine_`.
    float scroll_ = 0;
    bool editing_ = false;
    bool announced_ = false;
    int64_t beganInFrame_ = 0;
    double lastEdit_ = 0;
};

}  // namespace fizzwick

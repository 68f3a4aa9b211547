/*
 * Edits one line of text by keyboard, pointer and clipboard. editor_ holds the letters, caret and
 * selection, and text_ is the copy that others see; TakeEdits brings it up to date and raises the
 * change event. Focus and editing are separate states: gaining the focus starts editing, but
 * submitting or cancelling ends it while the field stays selected. Painting and pointer hits share
 * PositionOf and scroll_, so a click lands where the letter was drawn.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/host/host.h"
#include "engine/input/raw_input.h"
#include "engine/render/text/fonts.h"
#include "engine/render/theme.h"
#include "engine/scene/app.h"
#include "engine/scene/fields.h"
#include "engine/ui/drawing/painter.h"

namespace fizzwick {
namespace {

constexpr float kSidePadding = 20;
constexpr float kCaretWidth = 2;
constexpr float kCaretHeight = 28;
/// For a field without a limit of its own, against a careless paste.
constexpr int kLongestText = 256;

TextFormat LineFormat() {
    return {.style = TextStyle::Parse("body"), .rich = false};
}

}  // namespace

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional("text", text_);
    fields.Optional("placeholder", placeholder_.term);
    fields.Optional("masked", masked_);
    fields.Optional("digitsOnly", digitsOnly_);
    fields.Optional("maxLength", maxLength_);
    fields.Optional("onValueChanged", onValueChanged);
    fields.Optional("onSubmit", onSubmit);
    fields.Optional("onEndEdit", onEndEdit);
    fields.Optional("onSelect", onSelect);
    fields.Optional("onDeselect", onDeselect);
}

void InputField::OnFieldsChanged() {
    Selectable::OnFieldsChanged();
    // Fields write only text_; the editor is reset just when the two differ, which otherwise
    // leaves caret and selection alone.
    if (text_ != editor_.Text()) SetTextSilently(text_);
}

void InputField::SetTextSilently(std::string_view text) {
    editor_.SetText(text);
    text_ = editor_.Text();
}

void InputField::SetText(std::string_view text) {
    if (text == text_) return;
    editor_.SetText(text);
    TakeEdits();
}

// Called after every key, even one that only moved the caret: that restarts the blinking, and the
// event is raised only if the text differs.
void InputField::TakeEdits() {
    lastEdit_ = Time::RealNow();
    if (std::exchange(text_, editor_.Text()) != editor_.Text()) onValueChanged.Raise(text_);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // The field may have been selected while it was disabled, when editing could not begin.
    if (IsSelected()) AnnounceFocus(true);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    AnnounceFocus(false);
}

bool InputField::TakesFocusFromPointer(bool hovering) const {
    return !hovering && IsInteractable();
}

void InputField::OnSelect(UiEvent&) {
    AnnounceFocus(true);
}

void InputField::OnDeselect(UiEvent&) {
    AnnounceFocus(false);
}

void InputField::AnnounceFocus(bool focused) {
    // announced_ changes before anything is called, so a nested call with the same state returns
    // here and each change is raised once. On leaving, onEndEdit comes before onDeselect.
    if (std::exchange(announced_, focused) == focused) return;
    focused ? BeginEditing() : EndEditing();
    (focused ? onSelect : onDeselect).Raise();
}

void InputField::BeginEditing() {
    // Selecting may lead back here through OnSelect, so editing_ is tested only afterwards.
    Select();
    if (editing_ || !IsActiveAndEnabled() || !IsInteractable()) return;
    editing_ = true;
    beganInFrame_ = Time::FrameCount();
    lastEdit_ = Time::RealNow();
    editor_.SelectAll();
    Host::Current().BeginTextEntry(GetWidget().ScreenRect());
}

void InputField::EndEditing() {
    // Cleared before the event, so a listener that ends editing again does not raise it twice.
    if (!std::exchange(editing_, false)) return;
    Host::Current().EndTextEntry();
    onEndEdit.Raise(text_);
}

void InputField::Submit() {
    Report(UiFeedback::Press);
    // Listeners of onSubmit find editing already over, and onEndEdit has been raised before them.
    EndEditing();
    onSubmit.Raise(text_);
}

void InputField::OnSubmit(UiEvent&) {
    editing_ ? Submit() : BeginEditing();
}

void InputField::OnCancel(UiEvent& event) {
    // While editing, cancel only ends that; otherwise the event goes on to whoever else handles
    // it.
    editing_ ? EndEditing() : event.PassOn();
}

void InputField::OnPointerDown(PointerEvent& event) {
    if (!IsInteractable()) return;
    // Read before BeginEditing sets editing_, so a first press with Shift places the caret instead
    // of extending the selection of everything.
    const bool extending = editing_ && RawInput::Current().IsShiftHeld();
    BeginEditing();
    editor_.MoveTo(PlaceAt(event.position), extending);
    lastEdit_ = Time::RealNow();
}

void InputField::OnDrag(PointerEvent& event) {
    if (editing_) editor_.MoveTo(PlaceAt(event.position), true);
}

void InputField::Update() {
    if (editing_ && !IsInteractable()) EndEditing();
    // The key that brought the focus here is not meant for the text.
    if (!editing_ || Time::FrameCount() == beganInFrame_ || !EventSystem::Current().Enabled()) return;
    for (const InputEvent& event : RawInput::Current().Events()) {
        // An earlier event of this frame, such as Return or Escape, may have ended the editing;
        // the rest is then not for this field.
        if (!editing_) return;
        if (const auto* typed = std::get_if<TextTyped>(&event)) Type(typed->text);
        if (const auto* key = std::get_if<KeyChanged>(&event); key && key->down) Handle(*key);
    }
}

void InputField::Type(std::string_view text) {
    std::string allowed(text);
    // Works byte by byte, which suits UTF-8: no byte of a longer letter lies between '0' and '9'.
    // "12-34" becomes "1234".
    if (digitsOnly_) std::erase_if(allowed, [](char letter) { return letter < '0' || letter > '9'; });
    if (allowed.empty()) return;
    editor_.Insert(allowed, static_cast<size_t>(maxLength_ > 0 ? maxLength_ : kLongestText));
    TakeEdits();
}

void InputField::Handle(const KeyChanged& key) {
    const RawInput& input = RawInput::Current();
    const bool shift = input.IsShiftHeld();
    // With Alt it is AltGr, which types letters.
    const bool control = input.IsControlHeld() && !input.IsHeld(Key::RightAlt);
    switch (key.key) {
        // A masked text is walked letter by letter, as a jump would show where its words end.
        case Key::LeftArrow: editor_.MoveLeft(control && !masked_, shift); break;
        case Key::RightArrow: editor_.MoveRight(control && !masked_, shift); break;
        case Key::Home: editor_.MoveTo(0, shift); break;
        case Key::End: editor_.MoveTo(editor_.Letters().size(), shift); break;
        case Key::Backspace: editor_.EraseLeft(control); break;
        case Key::Delete: editor_.EraseRight(control); break;
        default:
            if (control) HandleShortcut(key.key);
    }
    // Comes before Submit, so a change is raised ahead of onEndEdit and onSubmit.
    TakeEdits();
    // A held key goes on moving and erasing, but submits, cancels or moves the focus only once.
    if (key.repeat) return;
    if (key.key == Key::Return || key.key == Key::PadEnter) Submit();
    if (key.key == Key::Escape) EndEditing();
    if (key.key == Key::UpArrow) EventSystem::Current().Move(MoveDirection::Up);
    if (key.key == Key::DownArrow) EventSystem::Current().Move(MoveDirection::Down);
}

void InputField::HandleShortcut(Key key) {
    const std::string letter = Host::Current().KeyLabel(key);
    if (letter == "A") editor_.SelectAll();
    // Pasting goes through Type, so the digit filter and the length limit hold for it too.
    if (letter == "V") Type(Host::Current().Clipboard());
    if ((letter == "C" || letter == "X") && editor_.HasSelection() && !masked_) {
        Host::Current().SetClipboard(editor_.SelectedText());
        if (letter == "X") editor_.EraseLeft(false);
    }
}

float InputField::OwnHeight(float) {
    return Theme::Get().controlHeight;
}

std::string InputField::ShownText() const {
    // One dot for each letter, so places in the editor match places in the shown line.
    return masked_ ? EncodeUtf8(std::u32string(editor_.Letters().size(), U'•')) : text_;
}

std::string InputField::VisibleText() const {
    return text_.empty() ? placeholder_.Text() : ShownText();
}

Rect InputField::TextRoom() const {
    return Edges{kSidePadding, 0, kSidePadding, 0}.Inside(PaddedBounds());
}

const ShapedText& InputField::ShapeLine() {
    line_.SetText(ShownText());
    return line_.Shape(LineFormat());
}

// The caret's distance from the start of the line. Positions are measured again only when the
// shown text changes, and a place past the end gives the last one.
float InputField::PositionOf(size_t place) {
    if (const std::string shown = ShownText(); shown != measuredLine_ || positions_.empty()) {
        measuredLine_ = shown;
        positions_ = AppState<Fonts>().CaretPositions(shown, ShapeLine(), LineFormat().style);
    }
    return positions_[std::min(place, positions_.size() - 1)];
}

// Finds the gap nearest to the pixel by comparing it with the middle of each letter. With
// positions 0, 10 and 20, an x of 14 passes the middle at 5 but not the one at 15, which gives
// place 1.
size_t InputField::PlaceAt(Vec2 pixel) {
    const float x = GetWidget().FromScreen(pixel).x - TextRoom().min.x + scroll_;
    size_t place = 0;
    while (place < editor_.Letters().size() && (PositionOf(place) + PositionOf(place + 1)) / 2 < x) ++place;
    return place;
}

void InputField::PaintControl(Painter& painter) {
    const Theme& theme = Theme::Get();
    painter.Box(Bounds(), Lerp(theme.raised, Color(), editing_ ? 0 : 0.06f * Highlight()), theme.corner);
    if (editing_) painter.Outline(Bounds(), theme.accent, theme.corner, 3);

    const Rect room = TextRoom();
    if (text_.empty()) {
        const ShapedText& hint = placeholder_.Shape({LineFormat().style, room.Size(), false});
        painter.Text(hint, {room.min.x, room.Center().y - hint.size.y / 2}, theme.muted);
    }
    const float caret = editing_ ? PositionOf(editor_.Caret()) : 0;
    const float most = editing_ ? std::max(0.0f, PositionOf(editor_.Letters().size()) - room.Size().x) : 0;
    // Scrolls just far enough to show the caret, without leaving a gap after the text. With room
    // for 100, a text 250 wide and the caret at 180, a scroll of 0 becomes 80. If erasing leaves
    // 120 with the caret at its end, the limit brings it back to 20. Without editing it returns to
    // 0.
    scroll_ = std::min(std::clamp(scroll_, caret - room.Size().x, caret), most);

    const Vec2 origin(room.min.x - scroll_, room.Center().y);
    // Set after the box and outline are drawn, and widened by the caret's width so that a caret at
    // the edge is not cut off.
    if (ShapeLine().size.x > room.Size().x) painter.ClipTo(room.Grown(kCaretWidth));
    if (editing_) PaintEditing(painter, origin);
    painter.Text(ShapeLine(), origin - Vec2(0, ShapeLine().size.y / 2), theme.text);
}

void InputField::PaintEditing(Painter& painter, Vec2 origin) {
    const auto span = [&](float from, float to) {
        return Rect{origin + Vec2(from, -kCaretHeight / 2), origin + Vec2(to, kCaretHeight / 2)};
    };
    const Color accent = Theme::Get().accent;
    if (editor_.HasSelection()) {
        painter.Box(span(PositionOf(editor_.SelectionStart()), PositionOf(editor_.SelectionEnd())),
                    accent.WithAlpha(0.4f), 4);
    } else if (std::fmod(Time::RealNow() - lastEdit_, 1.0) < 0.6) {
        const float x = PositionOf(editor_.Caret());
        painter.Box(span(x - kCaretWidth / 2, x + kCaretWidth / 2), accent);
    }
}

}  // namespace fizzwick

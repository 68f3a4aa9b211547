/*
 * Shows the chosen option as a caption and, when pressed, opens a list made from a template. The
 * two classes work as a pair: Dropdown owns the options, the value and the list's node, while
 * DropdownList makes a button for each option and reports back through owner_. Every change of
 * value passes through SetValueSilently, which keeps the index in range.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/scene/loader.h"
#include "engine/scene/scene.h"
#include "engine/ui/drawing/painter.h"

namespace fizzwick {
namespace {

constexpr float kLeastWidth = 240;
constexpr float kListGap = 8;

}  // namespace

Dropdown::Dropdown() {
    style_ = ButtonStyle::Parse("card");
}

void Dropdown::Describe(Fields& fields) {
    Pressable::Describe(fields);
    fields.Optional("options", options_);
    fields.Optional("value", value_);
    fields.Optional("onValueChanged", onValueChanged);
}

void Dropdown::OnFieldsChanged() {
    // Loading writes value_ unchecked, so it is clamped here and the caption set to match.
    SetValueSilently(value_);
    Pressable::OnFieldsChanged();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    if (options == options_) return;
    // The open list's buttons hold indices into the old options, so it must go before they are
    // replaced.
    Close();
    options_ = std::move(options);
    SetValueSilently(value_);
}

void Dropdown::SetValueSilently(int index) {
    // With three options 7 becomes 2 and -1 becomes 0. With none the upper bound is held at 0, and
    // the caption is empty.
    value_ = std::clamp(index, 0, std::max(0, static_cast<int>(options_.size()) - 1));
    SetText(options_.empty() ? "" : options_[static_cast<size_t>(value_)]);
}

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueSilently(index);
    if (value_ != before) onValueChanged.Raise(value_);
}

// The list goes below the topmost widget rather than this one, so that it can cover the screen.
void Dropdown::Activate() {
    if (IsOpen() || options_.empty()) return;
    Widget* top = &GetWidget();
    while (top->ParentWidget()) top = top->ParentWidget();
    list_ = Instantiate(LoadTemplate("templates/ui/dropdown_list"), top->GetNode());
    list_->SetName("DropdownList");
    list_->Get<DropdownList>()->Open(*this);
}

// list_ is emptied before Destroy, so a nested call finds nothing to close. The focus returns to
// the field only while that is enabled, which it is not when OnDisable calls this.
void Dropdown::Close() {
    if (!list_) return;
    list_->SetActive(false);
    std::exchange(list_, nullptr)->Destroy();
    if (IsActiveAndEnabled()) Select();
}

void Dropdown::OnDisable() {
    Pressable::OnDisable();
    Close();
}

float Dropdown::OwnWidth() {
    return std::max(kLeastWidth, CaptionWidth() + 2 * kSidePadding + Theme::Get().iconSize);
}

float Dropdown::OwnHeight(float) {
    return Theme::Get().controlHeight;
}

void Dropdown::PaintControl(Painter& painter) {
    static const Sprite closed = Sprite::Parse("expand_more");
    static const Sprite open = Sprite::Parse("expand_less");
    const float side = Theme::Get().iconSize;
    const Rect room = CaptionRoom();
    PaintFace(painter);
    PaintCaption(painter, Edges{.right = side}.Inside(room), Style().ink, 0);

    // The bottom right corner of the icon: centred in height, and reaching a third of the side
    // padding past the caption's room.
    const Vec2 corner(room.max.x + kSidePadding / 3, room.Center().y + side / 2);
    painter.Picture({corner - side, corner}, IsOpen() ? open : closed, Theme::Get().muted);
}

void DropdownList::Describe(Fields& fields) {
    fields.Required("box", box_);
    fields.Required("option", option_);
}

void DropdownList::Open(Dropdown& owner) {
    owner_ = &owner;
    for (int i = 0; i < static_cast<int>(owner.Options().size()); ++i) AddOption(i);
    PlaceBeside(owner.GetWidget());
}

void DropdownList::AddOption(int index) {
    const Ref<Button> button = Instantiate(option_, *option_->GetNode().Parent());
    button->GetNode().SetName(fmt::format("Option{}", index));
    button->SetText(owner_->Options()[static_cast<size_t>(index)]);
    button->SetActive(true);
    Listen(button->onClick, [this, index] {
        // Closed first, so listeners of the new value find no open list. Closing moves the focus,
        // which may run other code, so owner_ is tested again.
        owner_->Close();
        if (owner_) owner_->SetValue(index);
    });
    if (index != owner_->Value()) return;
    button->color = Lerp(Theme::Get().raised, Theme::Get().accent, 0.3f);
    button->Select();
}

// Below the field, unless there is more room above and it is needed.
void DropdownList::PlaceBeside(Widget& field) {
    Widget& screen = *Get<Widget>();
    const Rect rect = screen.ToScreen().Inverse()(field.ScreenRect());
    const float above = rect.min.y - kListGap;
    const float below = screen.Size().y - rect.max.y - kListGap;
    // The width is set before the box's size is read for the choice of side.
    box_->SetWidth(rect.Size().x);
    const bool upwards = box_->Size().y > below && above > below;

    LayoutRules& rules = box_->EditRules();
    rules.anchor = Anchor::Parse(upwards ? "bottom-left" : "top-left");
    rules.margin = upwards ? Edges{rect.min.x, kListGap, 0, screen.Size().y - above}
                           : Edges{rect.min.x, rect.max.y + kListGap, 0, kListGap};
    box_->Invalidate();
}

}  // namespace fizzwick

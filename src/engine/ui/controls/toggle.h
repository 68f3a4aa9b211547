#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "engine/ui/controls/pressable.h"

namespace fizzwick {

class Toggle;

/// Keeps all but one of its toggles off.
class ToggleGroup : public Component {
public:
    void Describe(Fields& fields) override;

    /// Whether the player may switch off the one that is on. Code always may.
    bool allowNone = false;

    /// The one that is on.
    Ref<Toggle> Active() const;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> members_;
};

/// A `Tab` is a button that changes its style while it is on.
enum class ToggleKind { Switch, Check, Radio, Tab };

class Toggle : public Pressable {
public:
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    /// Raised for every change, whether the player, code or the group made it.
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetOn(bool on) { Set(on, true); }
    void SetOnSilently(bool on) { Set(on, false); }

    float OwnWidth() override;
    float OwnHeight(float width) override;
    Edges ContentInset() const override;
    Vec2 ContentShift() const override;

protected:
    void OnCreate() override;
    void Activate() override;
    const ButtonStyle& Style() const override;
    void PaintControl(Painter& painter) override;
    Outline FocusOutline() const override;

private:
    void Set(bool on, bool raise);
    Ref<ToggleGroup> JoinGroup();
    Vec2 MarkSize() const;
    Rect MarkRect() const;
    void PaintSwitch(Painter& painter, const Rect& rect) const;
    void PaintBox(Painter& painter, const Rect& rect) const;

    ToggleKind kind_ = ToggleKind::Switch;
    ButtonStyle onStyle_ = ButtonStyle::Parse("accent");
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Node> marker_;
    Eased shown_;
};

}  // namespace fizzwick

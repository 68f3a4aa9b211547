#pragma once

#include "engine/render/theme.h"
#include "engine/scene/event.h"
#include "engine/ui/controls/selectable.h"

namespace fizzwick {

class Slider : public Selectable, public DragHandler, public MoveHandler {
public:
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    Color color = Theme::Get().accent;
    /// Raised for every change, whether the player or code made it.
    Event<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueSilently(float value);

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnMove(MoveEvent& event) override;

    float OwnWidth() override { return 200; }
    float OwnHeight(float) override { return 48; }

protected:
    /// The way on the screen in which the value rises.
    virtual Vec2 Rising() const { return {1, 0}; }
    virtual Vec2 HandleSize() const;

    /// From 0 at the least value to 1 at the greatest.
    float Fraction() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }
    Rect HandleRect() const;

    void PaintControl(Painter& painter) override;
    Outline FocusOutline() const override;

private:
    void SetByPlayer(float value);

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    float step_ = 0;  ///< 0 for a tenth of the range, or 1 with whole numbers.
    bool wholeNumbers_ = false;
    Vec2 grip_{0};  ///< Where the pointer holds the handle, from its centre.
};

/// A slider from 0 to 1 whose handle stands for the part that is in view. Upright, 1 is at the top.
class ScrollBar : public Slider {
public:
    void Describe(Fields& fields) override;

    /// As a fraction of the bar.
    float handleSize = 0.2f;

    float OwnWidth() override { return horizontal_ ? 200 : 16; }
    float OwnHeight(float) override { return horizontal_ ? 16 : 200; }

protected:
    Vec2 Rising() const override { return horizontal_ ? Vec2(1, 0) : Vec2(0, -1); }
    Vec2 HandleSize() const override;
    void PaintControl(Painter& painter) override;

private:
    bool horizontal_ = false;
};

}  // namespace fizzwick

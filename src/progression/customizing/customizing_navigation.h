#pragma once

// The locker room's camera moves, and the way of the focus through it.

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/scene.h"
#include "engine/ui.h"

namespace fizzwick {

class Animator;
class Selectable;
class SpriteRenderer;

class CustomizingNavigationComponent : public Component {
public:
    void Describe(Fields& fields) override;

    void PlayAnimToLockerRoom() const;
    void PlayAnimToMain() const;
    void PlayAnimToCustomize() const;

    /// Links the items in rows of three, whose ends run on into the next row, and gives the first the focus.
    static void SetScrollViewNavigation(const std::vector<Ref<Selectable>>& items);

private:
    Ref<Animator> anim_;
    std::string toMainAnimKey_;
    std::string toCustomizeAnimKey_;
    std::string customizeToLockerAnimKey_;
};

/// Lights up the model that its button stands for, while the button has the focus.
class CustomizingButtonController : public Component, public SelectHandler {
public:
    void Describe(Fields& fields) override;
    void OnSelect(UiEvent&) override;
    void OnDeselect(UiEvent&) override { Deselect(); }
    void Deselect() const;

private:
    Ref<SpriteRenderer> characterBackgroundRenderer_;
    Color activeColor_;
    Color inactiveColor_;
};

}  // namespace fizzwick

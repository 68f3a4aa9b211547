#pragma once

#include "engine/scene/event.h"
#include "engine/ui/controls/pressable.h"

namespace fizzwick {

class Button : public Pressable {
public:
    void Describe(Fields& fields) override;

    /// Its listeners may hide or destroy the button. `onClick.Clear()` removes all that code has added.
    Event<> onClick;

    /// Raises `onClick` from code, whatever state the button is in.
    void Click() { onClick.Raise(); }

protected:
    void Activate() override { Click(); }
};

}  // namespace fizzwick

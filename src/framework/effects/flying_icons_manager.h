#pragma once

#include "framework/core/singleton.h"

namespace fizzwick {

class Widget;

/// Moves a single pooled icon from one widget to another at a constant speed.
class FlyingIconsManager : public SceneSingleton<FlyingIconsManager> {
public:
    void Describe(Fields& fields) override;

    void SpawnItemAndFlyTo(Widget& from, Widget& to, Callback<> endEvent = {});
    void TestFlying();

private:
    Routine Fly(Ref<Widget> from, Ref<Widget> to, Callback<> endEvent);

    float flySpeed_ = 2000;
    Ref<Widget> testFrom_;
    Ref<Widget> testTo_;
};

}  // namespace fizzwick

#pragma once

#include <vector>

#include "framework/layers/view.h"
#include "services/protocol/realtime/rooms.h"

namespace fizzwick {

class Label;

/// Moves the player to its region, and says where that is under its code. It stands out while that is the current one.
class RegionSetButton : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(services::Region regionCode);
    void SetRegion() const;

private:
    void OnEnable() override;
    void ShowWhetherCurrent() const;

    services::Region regionCode_ = services::Region::none;
    Ref<Label> placeText_;
};

/// One button for each region of the realtime service.
class SettingsServerView : public View {
public:
    void Describe(Fields& fields) override;
    void onShow() override;

private:
    Ref<RegionSetButton> regionButton_;
    Ref<Node> gridLayout_;
    std::vector<Ref<RegionSetButton>> regionSetButtons_;
};

}  // namespace fizzwick

#pragma once

// The small components that show or change which abilities are in play.

#include <array>
#include <vector>

#include "engine/math.h"
#include "engine/scene.h"
#include "engine/ui.h"

namespace fizzwick {

class Button;
class Image;
struct AbilityDataAsset;

/// A button for one ability, which swells while it has the focus.
class LoadoutButton : public Component, public SelectHandler {
public:
    void Describe(Fields& fields) override;
    void OnSelect(UiEvent&) override;
    void OnDeselect(UiEvent&) override;

    void Init(const AbilityDataAsset& ability);
    void SetActiveBorderState(bool active) const { activeBorder_->SetActive(active); }

    Signal<LoadoutButton&> OnButtonClicked;
    const AbilityDataAsset* CurrentAbility = nullptr;

private:
    void OnCreate() override;

    Ref<Image> icon_;
    Ref<Node> activeBorder_;
    Vec3 startScale_{1};
};

/// Keeps two images on the player's pair of abilities.
class LoadoutButtonUpdater : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Refresh() const;

    std::array<Ref<Image>, 2> icons_;
};

/// Steps the player's slots through the bought abilities with a pad's shoulder buttons. It does not save them.
class LoadoutInstantSelectComponent : public Component {
public:
    void Describe(Fields& fields) override;

    /// The pad, counted from 1; 0 for none.
    int playerNum = 0;
    bool instantSelectEnabled = true;

private:
    void Update() override;
};

/// Buttons that switch abilities on or off for the next matches.
class AbilitiesSelector : public Component {
public:
    struct AbilityToggle {
        void Describe(Fields& fields);

        Ref<fizzwick::Button> Button;
        Ref<Image> StopImage;
        const AbilityDataAsset* Ability = nullptr;
    };

    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    std::vector<AbilityToggle> toggles_;
};

}  // namespace fizzwick

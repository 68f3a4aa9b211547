#pragma once

// A panel in which one local player chooses an ability for each slot in turn. It only shows the choice: the screen
// that holds it drives it.

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/scene.h"

namespace fizzwick {

class Image;
class Label;
struct AbilityDataAsset;

/// The card of one slot.
class Loadout : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const AbilityDataAsset& info);
    /// Ignored while an earlier one waits.
    void Init(const AbilityDataAsset& info, float delay);
    /// Takes its images from other nodes.
    void FillData(const AbilityDataAsset& ability, const Node& icon, const Node& active);

    void SetState(bool visible, bool active);
    void SetDescriptionVisibility(bool show);
    void SetColors(Color inactiveColor, Color activeColor) const;

    /// -1 while it is hidden.
    int Index = -1;
    bool DescriptionVisible = false;
    bool UpdateInProgress = false;
    const AbilityDataAsset* CurrentAbility = nullptr;

private:
    void OnDisable() override { UpdateInProgress = false; }

    Ref<Label> nameText_;
    Ref<Label> descriptionText_;
    Ref<Image> inactiveBackground_;
    Ref<Image> inactiveIcon_;
    Ref<Image> activeBackground_;
    Ref<Image> activeIcon_;
    Ref<Image> infoArea_;
    Ref<Image> buttonImage_;
    float infoAreaClosedValue_ = 0;
    float infoAreaOpenValue_ = 1;
};

class CharacterSelection : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(std::string playerName, Color inactiveColor, Color activeColor, const AbilityDataAsset& defaultLoadout,
              int player);
    /// With both slots filled, and not yet ready.
    void Init(std::string playerName, Color inactiveColor, Color activeColor, const AbilityDataAsset& leftAbility,
              const AbilityDataAsset& rightAbility, int player);

    /// On to the next card, which shows `nextLoadout`; after the last, the player is ready.
    void ConfirmLoadout(const AbilityDataAsset* nextLoadout, int nextIndex);
    /// One step back. False at the first card.
    bool CancelLoadout();
    void SetReady(bool ready);
    void ResetLoadoutSelection();
    /// Frees and hides the panel.
    void ResetSlot();
    void SetColors(Color inactive, Color active) const;

    bool LoadoutInUse(int index) const;
    Loadout& CurrentLoadout() const { return *Loadouts.at(loadoutIndex_); }
    bool Ready() const { return ready_; }

    std::vector<Ref<Loadout>> Loadouts;
    std::string PlayerName;
    int playerIndex = -1;
    int ColorIndex = -1;
    int ActiveDeviceIndex = -1;
    bool Initialized = false;

private:
    void OpenCard(const AbilityDataAsset& ability, int index) const;
    void SetOccupied(bool occupied);

    Color disabledColor_;
    Ref<Label> playerNameText_;
    Ref<Node> readyText_;
    Ref<Node> infoText_;
    Ref<Image> selectionBackground_;
    Ref<Node> playerMask_;
    size_t loadoutIndex_ = 0;
    bool ready_ = false;
};

}  // namespace fizzwick

#pragma once

// What a further local player's podium shows of it.

#include "engine/scene.h"

namespace fizzwick {

class Image;

/// Its two abilities.
class LocalPlayerAbilityComponent : public Component {
public:
    void Describe(Fields& fields) override;

    void DisplayCurrentAbilities(int playerIndex);

    /// Puts the next ability that the account owns into slot 1 or 2, passing over the one in the other slot.
    void ChangeAbility(int slot, int playerIndex);

private:
    Ref<Image> loadoutIconOne_;
    Ref<Image> loadoutIconTwo_;
};

/// Whether it is ready. The podium's light is the InviteSlot's.
class LocalPlayerReadyComponent : public Component {
public:
    void Describe(Fields& fields) override;

    void SetReadyStatus(bool isReady);

private:
    void OnEnable() override { SetReadyStatus(false); }

    Ref<Node> notReady_;
    Ref<Node> ready_;
};

}  // namespace fizzwick

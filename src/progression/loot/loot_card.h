#pragma once

#include "engine/scene.h"

namespace fizzwick {

class SprayCan;
class SpriteRenderer;
class WorldText;
struct DropItem;

/// A reward, as a card in the 3D scene. Its node has an Animator with the states "CardIdle" and "CardFadeOut".
class LootCard : public Component {
public:
    void Describe(Fields& fields) override;
    void SetLootCard(const DropItem& item) const;

private:
    Ref<WorldText> nameText_;
    Ref<WorldText> amountText_;
    Ref<SpriteRenderer> icon_;
    Ref<SprayCan> sprayCan_;
    Ref<SprayCan> lightBulb_;
};

}  // namespace fizzwick

#pragma once

#include <string>

#include "engine/math.h"
#include "engine/scene.h"

namespace fizzwick {

class Button;
class Image;
class Label;
class Sprite;

/// One part or colour in the customizing screen's list.
class BodyPartMenuItem : public Component {
public:
    void Describe(Fields& fields) override;

    /// Also binds its badge to the item.
    void Init(const std::string& itemId, bool isLocked);
    void ShowIcon(const Sprite& sprite) const;
    void ShowColor(Color color, float metallic) const;
    /// An empty one is hidden.
    void SetDescription(const std::string& description) const;
    void SetEquipped(bool isEquipped) const;

    const std::string& ItemId() const { return itemId_; }

    Ref<Button> button;

private:
    Ref<Image> icon_;
    Ref<Image> metallicLayer_;
    Ref<Node> locked_;
    Ref<Node> equipped_;
    Ref<Label> descriptionText_;
    std::string itemId_;
};

}  // namespace fizzwick

#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/scene.h"
#include "engine/ui.h"

namespace fizzwick {

class Button;
class Image;
class LoadoutButton;

/// The main menu's two ability slots. Each opens a row of the bought abilities to pick from.
class MainViewAbilitySelection : public Component, public CancelHandler {
public:
    void Describe(Fields& fields) override;
    void OnCancel(UiEvent& event) override;

    /// Shows the player's pair.
    void Init() const;

private:
    void OnEnable() override;
    void ToggleRow(size_t slot);
    void ShowRow(std::optional<size_t> slot);
    void CloseRow();
    void Pick(const std::string& guid);

    std::array<Ref<Button>, 2> slotButtons_;
    std::array<Ref<Image>, 2> slotIcons_;
    std::array<Ref<Node>, 2> activeBorders_;
    Ref<Node> container_;
    Ref<LoadoutButton> buttonTemplate_;
    /// The slot for which the row is open.
    std::optional<size_t> openSlot_;
};

}  // namespace fizzwick

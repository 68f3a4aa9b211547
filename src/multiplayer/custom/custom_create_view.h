/*
 * Declares the screen that edits a custom match's rules in a MapPreset it holds by value, through
 * a simple and an advanced menu. The plain on/off rules sit in one table that ties a field name to
 * a preset member and a toggle, while the other controls have references of their own.
 */
#pragma once

#include <array>

#include "framework/layers/view.h"
#include "multiplayer/custom/custom_create_widgets.h"
#include "simulation/assets/map_preset.h"

namespace fizzwick {

/// Sets up a custom match, on a copy of an arena's preset. A custom room's owner comes back here to change the rules.
class CustomCreateView : public View, public CancelHandler {
public:
    void Describe(Fields& fields) override;
    void onShow() override;
    void OnCancel(UiEvent& event) override;

private:
    // A row names its preset flag by pointer to member: for a preset p, p.*value reads or writes
    // it, so one loop can serve all rows. The toggle starts empty and has to be bound before use.
    struct Rule {
        std::string_view field;
        bool MapPreset::* value;
        Ref<OptionToggle> toggle{};
    };

    void OnEnable() override;
    void OnStart() override;
    void ListenToOptions();
    void OpenMenu(bool advanced);
    void FillMenus();
    void FillSimpleMenu();
    void FillAdvancedMenu();
    void SetAbilityButtons(bool enabled);
    void OnPlayerCountChanged();
    void OnCreateArenaButtonClicked();
    void UpdateRoom() const;
    void Back();

    MapPreset currentPreset_;
    bool offlineMatch_ = false;

    Ref<Node> simpleMenu_;
    Ref<Node> advancedMenu_;
    Ref<Node> firstSelectedSimpleMenu_;
    Ref<Node> firstSelectedAdvancedMenu_;
    Ref<OptionSelector> playerCountSelector_;
    Ref<OptionSelector> winsRequiredSelector_;
    Ref<OptionSelector> onlineSelector_;
    Ref<OptionSelector> roundTimeSelector_;
    Ref<PowerUpSelector> powerUpSelector_;
    Ref<Button> abilityOnButton_;
    Ref<Button> abilityOffButton_;
    Ref<Node> abilityOnMark_;
    Ref<Node> abilityOffMark_;
    // The size is part of the type, so a sixth rule needs the number raised too. With fewer rows
    // than the size, the spare ones would hold a null member pointer.
    std::array<Rule, 5> rules_{{
        {"botsToggle", &MapPreset::EnableBots},
        {"PUInEveryCrateToggle", &MapPreset::AlwaysSpawnItems},
        {"deathPinataToggle", &MapPreset::EnableDeathPinata},
        {"destructiblePUToggle", &MapPreset::DestroyItems},
        {"enableDrawsToggle", &MapPreset::EnableDraws},
    }};
    Ref<Button> backButton_;
    Ref<Button> createArenaButton_;
    Ref<Button> advancedSetupButton_;
    Ref<Button> acceptButton_;
};

}  // namespace fizzwick

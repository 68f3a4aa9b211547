/*
 * Builds the list of parts or colours for one body slot and rebuilds it whenever the slot or the
 * kind of list changes. Init, the toggles and the bumpers all end in SetNewBumperStates, which
 * clears the old entries, adds the new ones, marks the saved choice and links the buttons for the
 * focus. A click hands the choice to the customizing view and moves the mark, while ownership
 * decides what is locked or left out.
 */
#include "progression/customizing/customizing_scroll_selection_component.h"

#include "backend/play_fab_manager.h"
#include "backend/play_fab_string_translator.h"
#include "base/sorting.h"
#include "engine/input.h"
#include "framework/config/config.h"
#include "framework/framework.h"
#include "progression/customizing/body_part_menu_item.h"
#include "progression/customizing/customizing_navigation.h"
#include "progression/customizing/customizing_view.h"
#include "progression/robot/character_creator.h"
#include "progression/robot/ownership.h"

namespace fizzwick {
namespace {

/// Empty for what the catalog does not have.
std::string NameOf(const std::string& itemId) {
    // Needs its own text, because the empty part is a choice to take something off and not an item
    // to look up.
    if (itemId == kEmptyPart) return Translate("Menu/Customizing/Empty");
    return PlayFabManager::Instance()->GetItem(itemId) ? PlayFabStringTranslator::TranslateReward(itemId) : "";
}

void ShowSwatch(const BodyPartMenuItem& entry, const BotBaseColor& color) {
    entry.ShowColor(color.color, color.metallic);
}

void ShowSwatch(const BodyPartMenuItem& entry, const BotEmissionColor& color) {
    // A glow has no metallic value, so the layer over the swatch is made fully transparent.
    entry.ShowColor(color.displayColor, 0);
}

}  // namespace

void CustomizingScrollSelectionComponent::Describe(Fields& fields) {
    fields.Required("customizingView", customizingView_);
    fields.Required("scrollRect", scrollRect_);
    fields.Required("partSelectionGrid", partSelectionGrid_);
    fields.Required("bodyPartMenuItemTemplate", bodyPartMenuItemTemplate_);
    fields.Required("typeToggles", typeToggles_);
}

void CustomizingScrollSelectionComponent::OnEnable() {
    for (size_t type = 0; type < typeToggles_.size(); ++type) {
        Listen(typeToggles_[type]->onValueChanged, [this, type](bool on) {
            // The toggle that goes off is ignored; otherwise its event could bring back the list
            // that is being left.
            if (on) SetNewBumperStates(static_cast<BumperState>(type));
        });
    }
}

void CustomizingScrollSelectionComponent::Update() {
    const InputDevice* pad = InputDevices::Current().First();
    if (!pad) return;
    const int step = pad->WasPressed(PadControl::LeftBumper) ? -1 : pad->WasPressed(PadControl::RightBumper) ? 1 : 0;
    // Clamping makes the bumpers stop at both ends: right from EmissionColor gives 2 + 1 = 3,
    // which goes back to 2. The state is then unchanged, and the list is not rebuilt.
    const auto next = std::clamp(static_cast<BumperState>(static_cast<int>(bumperState_) + step), BumperState::BodyPart,
                                 BumperState::EmissionColor);
    if (next != bumperState_) SetNewBumperStates(next);
}

void CustomizingScrollSelectionComponent::Init(BodySlots slot) {
    SetActive(true);
    // Must be set before the list is built, as both the entries and the saved mark depend on the
    // slot.
    slot_ = slot;
    SetNewBumperStates(bumperState_);
}

void CustomizingScrollSelectionComponent::CloseScrollView() {
    SetActive(false);
    ClearPartSelection();
    bumperState_ = BumperState::BodyPart;
}

void CustomizingScrollSelectionComponent::SetNewBumperStates(BumperState state) {
    bumperState_ = state;
    for (size_t type = 0; type < typeToggles_.size(); ++type) {
        // Set silently, since a normal change would call the listener from OnEnable and enter this
        // method again.
        typeToggles_[type]->SetOnSilently(type == static_cast<size_t>(state));
    }

    ClearPartSelection();
    switch (state) {
        case BumperState::BodyPart: ShowBodyPartSelection(); break;
        case BumperState::BaseColor: ShowColorSelection(Config::Instance()->botBaseColors); break;
        case BumperState::EmissionColor: ShowColorSelection(Config::Instance()->botEmissionColors); break;
    }
    // Works on the finished entries, so it has to follow the switch above.
    MarkSaved();

    std::vector<Ref<Selectable>> buttons;
    buttons.reserve(entries_.size());
    for (const Ref<BodyPartMenuItem>& entry : entries_) buttons.emplace_back(entry->button);
    CustomizingNavigationComponent::SetScrollViewNavigation(buttons);
    scrollRect_->ScrollTo(Vec2(0));
}

void CustomizingScrollSelectionComponent::ShowBodyPartSelection() {
    const auto isLocked = [this](const Ref<BodyPart>& part) {
        return part->Name() != kEmptyPart && !OwnsPart(slot_, part->Name());
    };
    PartList parts = CharacterCreator::Instance()->BodyParts(slot_);
    // False sorts before true, so owned parts come first, and the stable sort keeps the order
    // within each group. Locked A, owned B, locked C and owned D become B, D, A, C.
    StableSortBy(parts, isLocked);

    for (const Ref<BodyPart>& part : parts) {
        const bool locked = isLocked(part);
        // A part that the catalog does not sell is left out rather than hidden: a hidden entry would still hold a
        // place in the grid's navigation, and a step down would land in another column.
        if ((locked && IsPremium(part->Name())) || NameOf(part->Name()).empty()) continue;
        // The part and its lock state are captured by value, because the handler runs long after
        // this loop has ended.
        const auto equip = [this, part, locked] { customizingView_->EquipPart(slot_, part, locked); };
        AddEntry(part->Name(), locked, equip).ShowIcon(part->Icon());
    }
}

template <class T>
void CustomizingScrollSelectionComponent::ShowColorSelection(const std::vector<T>& colors) {
    // Colours keep the order of the configuration. Unlike a part, a colour that the catalog does
    // not have still gets an entry, only without a description.
    for (const T& color : colors) {
        const bool locked = !OwnsColor(color);
        if (locked && IsPremium(color.id)) continue;
        const auto equip = [this, color, locked] { customizingView_->EquipColor(color, locked, slot_); };
        ShowSwatch(AddEntry(color.id, locked, equip), color);
    }
}

BodyPartMenuItem& CustomizingScrollSelectionComponent::AddEntry(const std::string& itemId, bool isLocked,
                                                                std::function<void()> equip) {
    // The returned reference outlasts later growth of `entries_`, as the vector holds handles and
    // not the entries themselves.
    BodyPartMenuItem& entry = *entries_.emplace_back(Instantiate(bodyPartMenuItemTemplate_, *partSelectionGrid_));
    entry.Init(itemId, isLocked);
    entry.SetDescription(NameOf(itemId));
    entry.Listen(entry.button->onClick, [this, itemId, equip = std::move(equip)] {
        equip();
        // Moves the mark to the clicked entry, whether it is locked or not. MarkSaved puts it back
        // on the saved one.
        Mark(itemId);
    });
    return entry;
}

void CustomizingScrollSelectionComponent::MarkSaved() const {
    const Character& saved = customizingView_->Saved();
    Mark(bumperState_ == BumperState::BodyPart
             ? saved.PartID(slot_)
             : saved.GetColorIdOfBodyPart(slot_, bumperState_ == BumperState::BaseColor));
}

void CustomizingScrollSelectionComponent::Mark(const std::string& itemId) const {
    // Visits every entry, so the old mark goes as the new one comes. If no entry has the id, none
    // stays marked.
    for (const Ref<BodyPartMenuItem>& entry : entries_) entry->SetEquipped(entry->ItemId() == itemId);
}

void CustomizingScrollSelectionComponent::ClearPartSelection() {
    // The exchange empties `entries_` before the first node goes, so nothing that runs meanwhile
    // can reach a destroyed entry through it. Destroying at once keeps old entries out of the grid
    // when new ones are added straight after.
    for (const Ref<BodyPartMenuItem>& entry : std::exchange(entries_, {})) entry->GetNode().DestroyNow();
}

}  // namespace fizzwick

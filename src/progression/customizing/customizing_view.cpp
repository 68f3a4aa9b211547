/*
 * Dresses a robot in parts and colours and decides what is kept of them. Picks go through
 * EquipPart and EquipColor, which change the robot on show and, for unlocked picks, the working
 * copy saved_. The stored character changes when ApplyCurrentSelection saves that copy, or when
 * RankChanged swaps the podium; LeaveWithoutChanges and onHide go back to the stored one. onShow
 * has to load saved_ before the tab icons are drawn from it, and madeChanges_ decides whether the
 * way out stops at the apply button first.
 */
#include "progression/customizing/customizing_view.h"

#include "backend/integrations/analytics/analytics_event_manager.h"
#include "backend/play_fab_manager.h"
#include "engine/host.h"
#include "engine/input.h"
#include "framework/buttons/open_close_button.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/overlays/info_box_manager.h"
#include "match/tutorial/tutorial_view.h"
#include "progression/customizing/customizing_navigation.h"
#include "progression/customizing/customizing_scroll_selection_component.h"
#include "progression/robot/character_component.h"
#include "progression/robot/character_creator.h"
#include "progression/robot/podium.h"
#include "progression/robot/rig_helpers.h"

namespace fizzwick {
namespace {

// Only the presence of this key is tested; the number stored under it is not read here.
constexpr std::string_view kTutorialKey = "TUTORIAL";

/// The slots whose parts the robot shows off, by their "CustomizingAnimID" less one.
constexpr std::array kShownOff = {BodySlots::Head, BodySlots::Arms, BodySlots::Body, BodySlots::Legs};

}  // namespace

void BodyPartButton::Describe(Fields& fields) {
    fields.Required("SlotType", SlotType);
    fields.Required("Toggle", Toggle);
}

void CustomizingView::Describe(Fields& fields) {
    fields.Required("navigationComponent", navigationComponent_);
    fields.Required("scrollSelectionComponent", scrollSelectionComponent_);
    fields.Required("backButton", backButton_);
    fields.Required("applyButton", applyButton_);
    fields.Required("botRig", botRig_);
    fields.Required("animHandler", animHandler_);
    fields.Required("podium", podium_);
    fields.Required("rewardEffect", rewardEffect_);
    fields.Required("welcomeLayer", welcomeLayer_);
    fields.Required("buttons", buttons_);
    fields.Action("ApplyCurrentSelection", &CustomizingView::ApplyCurrentSelection);
    fields.Action("BackButton", &CustomizingView::BackButton);
    fields.Action("RandomizeBot", &CustomizingView::RandomizeBot);
    fields.Action("ExecutePlayButtonBehaviour", &CustomizingView::ExecutePlayButtonBehaviour);
}

void CustomizingView::OnEnable() {
    Listen(Events::Instance()->OnPlayerRankingRankChanged, &CustomizingView::RankChanged);
    for (BodyPartButton& button : buttons_) {
        // The lambda holds a reference into buttons_, so the vector must not grow, shrink or be
        // reordered while these listeners live.
        Listen(button.Toggle->onValueChanged, [this, &button](bool on) { OnSlotToggled(button, on); });
    }
}

void CustomizingView::onShow() {
    applyButton_->SetTerm(NewlyCreatedFirstShow ? "Shared/PlayText" : "Shared/AcceptText");
    welcomeLayer_->SetActive(NewlyCreatedFirstShow);
    backButton_->SetActive(!NewlyCreatedFirstShow);
    AnalyticsEventManager::Instance()->SendEvent(OpenCustomizingEvent());

    // Loaded afresh on each show, which drops picks left over from an earlier visit. ShowSlotIcons
    // below reads saved_, so this has to come first.
    saved_ = CharacterDataManager::LoadPlayfabCharacter();
    madeChanges_ = false;
    scrollSelectionComponent_->CloseScrollView();
    CloseSlots();
    ShowSlotIcons();
    ApplyBodyColorToPodium();
    // front() needs at least one tab in buttons_.
    Focus(buttons_.front().Toggle);
}

void CustomizingView::onHide() {
    LogInfo("Customizing onHide");
    rewardEffect_->SetActive(false);
    NewlyCreatedFirstShow = false;
    // An invitation or a lost connection closes the screen without asking it.
    CharacterCreator::Instance()->UpdateComponents(CharacterDataManager::LoadPlayfabCharacter().ToString());
}

// The steps before leaving are taken even while the screen shows no way back, as on the first robot.
void CustomizingView::OnCancel(UiEvent&) {
    // Each press takes one step, as the chain stops at the first that had something to do. With a
    // list open and changes made, the first press closes the list, the second focuses the apply
    // button and the third goes back.
    if (!CloseOpenList() && !OfferToKeepChanges()) ClickBack(backButton_);
}

void CustomizingView::OnSlotToggled(BodyPartButton& button, bool on) {
    welcomeLayer_->SetActive(false);
    // Switching a tab off only hides the welcome layer. A tab that is already open is left alone,
    // so its list is not set up a second time.
    if (!on || button.isOpen) return;
    scrollSelectionComponent_->Init(button.SlotType);
    // Keeps at most one tab open, which CloseOpenList relies on when it takes the first it finds.
    for (BodyPartButton& other : buttons_) other.isOpen = &other == &button;
}

// Flag and toggle are reset together: a tab whose isOpen stayed set would be ignored by
// OnSlotToggled the next time it is chosen.
void CustomizingView::CloseSlots() {
    for (BodyPartButton& button : buttons_) {
        button.isOpen = false;
        button.Toggle->SetOnSilently(false);
    }
}

void CustomizingView::ShowSlotIcons() {
    for (const BodyPartButton& button : buttons_) {
        const PartList& parts = CharacterCreator::Instance()->BodyParts(button.SlotType);
        button.Toggle->SetInteractable(!parts.empty());
        // Taken from saved_ and not from the robot, so a locked part being tried on does not
        // appear on its tab.
        const Ref<BodyPart> part = saved_.GetPartAtSlot(button.SlotType);
        const Ref<Image> icon = button.Toggle->GetNode().FindBelow("Icon")->Get<Image>();
        icon->SetActive(static_cast<bool>(part));
        if (part) icon->SetSprite(part->Icon());
    }
}

void CustomizingView::EquipPart(BodySlots slot, const Ref<BodyPart>& part, bool isLocked) {
    botRig_->character.SwitchBodyPart(slot, part);
    botRig_->Recreate();
    // A locked part stops at the robot. It never reaches saved_, so applying cannot save it.
    if (!isLocked) {
        saved_.SwitchBodyPart(slot, part);
        madeChanges_ = true;
    }
    ShowSlotIcons();
    if (const auto shown = std::ranges::find(kShownOff, slot); shown != kShownOff.end()) {
        // Animation ids start at 1 while the array starts at 0: Head is found at 0 and plays 1,
        // Legs at 3 and plays 4. A slot outside the array plays nothing.
        animHandler_->PlayAnim(static_cast<int>(shown - kShownOff.begin()) + 1);
    }
    rewardEffect_->SetActive(false);
}

template <class T>
void CustomizingView::EquipColor(const T& color, bool isLocked, BodySlots slot) {
    botRig_->character.SetColor(color, slot);
    botRig_->Recreate();
    if (!isLocked) saved_.SetColor(color, slot);
    madeChanges_ = true;
}

// The template's body is in this source file, so both colour types are instantiated here for
// callers elsewhere. A further type needs its own line, or it fails to link.
template void CustomizingView::EquipColor(const BotBaseColor&, bool, BodySlots);
template void CustomizingView::EquipColor(const BotEmissionColor&, bool, BodySlots);

void CustomizingView::RandomizeBot() {
    // Offline there is no inventory, and nothing is kept.
    const bool all = PlayFabManager::Instance()->IsOfflineMode;
    Character drawn = CharacterCreator::Instance()->RandomizeCharacter(all, false);
    drawn.SetRandomColorForEverySlot(all);
    // Going through the Equip methods with isLocked false updates the robot, saved_ and
    // madeChanges_ together. Nothing is stored until the player applies it.
    for (const BodySlots slot : kPaintedSlots) {
        const Ref<BodyPart> part = drawn.GetPartAtSlot(slot);
        // A slot the draw left empty gets the first part of its list, which must then have one.
        EquipPart(slot, part ? part : CharacterCreator::Instance()->BodyParts(slot).at(0), false);
        EquipColor(drawn.GetBaseColorOfBodyPart(slot), false, slot);
        EquipColor(drawn.GetEmissionColorOfBodyPart(slot), false, slot);
    }
    scrollSelectionComponent_->MarkSaved();
}

void CustomizingView::ApplyCurrentSelection() {
    // Comes before the rest because the podium tint below and onHide both read the stored
    // character, not saved_.
    saved_.Save();
    Events::Instance()->FireOnUpdateCharacter(saved_.ToString());
    ApplyBodyColorToPodium();
    CloseSlots();
    madeChanges_ = false;

    HideLayer(Layer::Customizing);
    if (NewlyCreatedFirstShow) {
        ShowLayer(Layer::Main);
        UIManager::Instance()->Switch(GameEnvironment::PlayerMenu);
        navigationComponent_->PlayAnimToMain();
    } else {
        ShowLayer(Layer::LockerRoom);
        // As on leaving without changes: else the camera stays on the robot behind the locker room's menu.
        navigationComponent_->PlayAnimToLockerRoom();
    }
}

void CustomizingView::BackButton() {
    if (RawInput::Current().WasReleased(MouseButton::Left)) return LeaveWithoutChanges();

    if (!CloseOpenList() && !OfferToKeepChanges()) LeaveWithoutChanges();
}

bool CustomizingView::CloseOpenList() {
    // Closing works by the isOpen flags, so false means that no tab was open and the caller may go
    // on to its next step.
    const auto open = std::ranges::find(buttons_, true, &BodyPartButton::isOpen);
    if (open == buttons_.end()) return false;
    scrollSelectionComponent_->CloseScrollView();
    // Puts the focus back on the tab the list belonged to, so that a player without a pointer goes
    // on from there.
    Focus(open->Toggle);
    CloseSlots();
    return true;
}

bool CustomizingView::OfferToKeepChanges() {
    // Reading the flag also clears it, so the offer is made once: the next press finds false and
    // leaves, unless another pick has set it again. The picks themselves stay in saved_ meanwhile.
    if (!std::exchange(madeChanges_, false)) return false;
    Focus(applyButton_);
    return true;
}

void CustomizingView::LeaveWithoutChanges() {
    // Drops the picks from the working copy too, so that Saved() agrees with the character
    // announced below.
    saved_ = CharacterDataManager::LoadPlayfabCharacter();
    madeChanges_ = false;
    Events::Instance()->FireOnUpdateCharacter(saved_.ToPlainString());
    navigationComponent_->PlayAnimToLockerRoom();
    HideLayer(Layer::Customizing);
    ShowLayer(Layer::LockerRoom);
}

// Uses the stored colour, so the podium keeps its tint while body colours are only being tried,
// and follows once they are applied.
void CustomizingView::ApplyBodyColorToPodium() const {
    TintPodiums(*podium_, CharacterDataManager::LoadPlayfabCharacter().GetBaseColorOfBodyPart(BodySlots::Body).color);
}

void CustomizingView::RankChanged(int rank) {
    const PartList& podiums = CharacterCreator::Instance()->BodyParts(BodySlots::Podium);
    // The rank is used directly as an index into the podium list. With five podiums, ranks 0 to 4
    // pass, while -1 and 5 are ignored. The check also keeps the cast below from turning a
    // negative rank into a huge index.
    if (rank < 0 || rank >= std::ssize(podiums)) return;
    // A robot that could not be read is not replaced by the default one; the podium waits for the next new rank.
    if (!PlayFabManager::Instance()->CharacterKnown) {
        return LogWarning("the robot was not read, so the podium of rank {} is not saved", rank);
    }

    // From the stored look, so that picks which were not applied yet are not saved along with the podium.
    Character stored = CharacterDataManager::LoadPlayfabCharacter();
    // The working copy gets the podium as well; otherwise a later apply would write the previous
    // podium back over the new one.
    for (Character* character : {&stored, &saved_}) {
        character->SwitchBodyPart(BodySlots::Podium, podiums[static_cast<size_t>(rank)]);
    }
    stored.Save();
    Events::Instance()->FireOnUpdateCharacter(stored.ToPlainString());
    LogInfo("saving rank podium, new rank: {}, podium: {} ", rank, stored.PodiumID());
}

void CustomizingView::ExecutePlayButtonBehaviour() {
    if (!PlayFabManager::Instance()->IsOfflineMode) return SwitchToLobby();
    HideLayer(Layer::Customizing, 0);
    ShowLayer(Layer::CustomCreate, 0);
}

// Can run twice for one press. The first time without the tutorial key it asks about the tutorial;
// declining calls it again, and it then goes on to the lobby.
void CustomizingView::SwitchToLobby() {
    Events& events = *Events::Instance();
    // Fills in a mode only where none is set; one chosen earlier is kept.
    if (events.GetGameplayStatus() == GameplayStatus::None) events.SetGameplayStatus(GameplayStatus::OnlineFour);

    Preferences& preferences = Preferences::Current();
    if (preferences.Has(kTutorialKey)) {
        ShowLayer(Layer::Lobby, 0);
        return HideLayer(Layer::Customizing, 0);
    }
    // Written before the question is shown. Without it, the call made on declining would find no
    // key and ask again, without end.
    preferences.SetInt(kTutorialKey, 1);
    using namespace ScriptLocalization;
    InfoBoxManager& box = *InfoBoxManager::Instance();
    box.SetButtonTexts(Shared::AcceptText, Shared::DeclineText, "");
    box.ShowGeneric(Shared::TutorialText, InfoBox::WatchTutorial, {this, &TutorialView::Begin},
                    {this, &CustomizingView::SwitchToLobby});
}

}  // namespace fizzwick

#include "backend/screens/terms_of_use_view.h"

#include "backend/integrations/partner/pelvaro_manager.h"
#include "engine/input.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/records/consent.h"

namespace fizzwick {
namespace {

constexpr Color kSelectedTab{1, 201 / 255.f, 0, 1};
constexpr Color kOtherTab{125 / 255.f, 104 / 255.f, 28 / 255.f, 1};

}  // namespace

void TermsOfUseView::Init(bool updated, float delay) {
    GetView<TermsOfUseView>(Layer::TermOfUseLayer)->updated_ = updated;
    ShowLayer(Layer::TermOfUseLayer, delay > 0 ? delay : kDefaultDelay);
}

void TermsOfUseView::DeleteTermsOfUseKey() {
    ForgetConsent();
}

void TermsOfUseView::Tab::Describe(Fields& fields) {
    fields.Required("button", button);
    fields.Required("headlineText", headlineText);
    fields.Required("layer", layer);
    fields.Required("scrollbar", scrollbar);
}

void TermsOfUseView::Describe(Fields& fields) {
    fields.Required("standardLayer", standardLayer_);
    fields.Required("acceptButton", acceptButton_);
    fields.Required("toggles", toggles_);
    fields.Required("descriptionText", descriptionText_);
    fields.Required("pelvaroLayer", pelvaroLayer_);
    fields.Required("pelvaroAcceptButton", pelvaroAcceptButton_);
    fields.Required("pelvaroCloseButton", pelvaroCloseButton_);
    fields.Required("pelvaroPrivacy", privacy_);
    fields.Required("pelvaroEula", eula_);
    fields.Optional("maxMoveSpeed", maxMoveSpeed_);
    fields.Action("SelectPelvaroPrivacy", &TermsOfUseView::SelectPelvaroPrivacy);
    fields.Action("SelectPelvaroEula", &TermsOfUseView::SelectPelvaroEula);
    fields.Action("DeleteTermsOfUseKey", &TermsOfUseView::DeleteTermsOfUseKey);
}

void TermsOfUseView::OnEnable() {
    Listen(acceptButton_->onClick, &TermsOfUseView::OnAcceptButton);
    Listen(pelvaroAcceptButton_->onClick, &TermsOfUseView::OnPelvaroAcceptButton);
    Listen(pelvaroCloseButton_->onClick, &TermsOfUseView::OnPelvaroAcceptButton);
    Listen(eula_.button->onClick, &TermsOfUseView::SelectPelvaroEula);
    Listen(privacy_.button->onClick, &TermsOfUseView::SelectPelvaroPrivacy);
    for (const Ref<Toggle>& toggle : toggles_) Listen(toggle->onValueChanged, &TermsOfUseView::UpdateButtonState);
}

void TermsOfUseView::onShow() {
    namespace Terms = ScriptTerms::Menu_TermsOfUseLayer;
    const bool partner = PelvaroManager::Instance()->Pelvaro;
    standardLayer_->SetActive(!partner);
    pelvaroLayer_->SetActive(partner);
    descriptionText_->SetTerm(std::string((updated_ ? Terms::UpdatedDescriptionText : Terms::DescriptionText).key));

    if (partner) {
        // Consent to older documents counts as none here too: the close button would record nothing, and the layer
        // would come back at every start.
        const bool given = StoredConsent() == Consent::Valid;
        SelectPelvaroPrivacy();
        pelvaroCloseButton_->SetActive(given);
        pelvaroAcceptButton_->SetActive(!given);
        Focus(given ? pelvaroCloseButton_ : pelvaroAcceptButton_);
    } else {
        for (const Ref<Toggle>& toggle : toggles_) toggle->SetOn(false);
        acceptButton_->SetInteractable(false);
        if (!toggles_.empty()) Focus(toggles_.front());
    }
}

void TermsOfUseView::UpdateButtonState() {
    acceptButton_->SetInteractable(std::ranges::all_of(toggles_, [](const auto& toggle) { return toggle->IsOn(); }));
}

void TermsOfUseView::OnAcceptButton() {
    GiveConsent();
    HideLayer(Layer::TermOfUseLayer);
}

void TermsOfUseView::OnPelvaroAcceptButton() {
    if (StoredConsent() != Consent::Valid) GiveConsent();
    HideLayer(Layer::TermOfUseLayer);
}

void TermsOfUseView::Select(const Tab& tab) {
    selectedTab_ = &tab;
    UpdatePelvaroLayer();
}

void TermsOfUseView::UpdatePelvaroLayer() {
    valueLastFrame_ = 0;
    for (const Tab* tab : {&privacy_, &eula_}) {
        tab->layer->SetActive(tab == selectedTab_);
        tab->headlineText->color = tab == selectedTab_ ? kSelectedTab : kOtherTab;
    }
}

void TermsOfUseView::Update() {
    if (!pelvaroLayer_->ActiveInHierarchy()) return;
    const float step = RawInput::Current().Axis(InputAxis::Vertical) * maxMoveSpeed_;
    if (step == 0 || (step > 0 && valueLastFrame_ >= 1)) return;
    ScrollBar& bar = *selectedTab_->scrollbar;
    bar.SetValue(bar.Value() + step);
    valueLastFrame_ = bar.Value();
}

}  // namespace fizzwick

#pragma once

#include <vector>

#include "framework/layers/view.h"

namespace fizzwick {

class Button;
class Label;
class ScrollBar;
class Toggle;

/// Asks for consent, and stays until it is given: a box to tick for each document, or in the partner edition the
/// partner's two documents in tabs.
class TermsOfUseView : public View {
public:
    /// Shows it after `delay` seconds, or the usual delay for 0. `updated` says that the terms have changed.
    static void Init(bool updated, float delay);
    static void DeleteTermsOfUseKey();

    void Describe(Fields& fields) override;
    void onShow() override;

    static void OnAcceptButton();
    static void OnPelvaroAcceptButton();
    void SelectPelvaroPrivacy() { Select(privacy_); }
    void SelectPelvaroEula() { Select(eula_); }
    void UpdatePelvaroLayer();
    void UpdateButtonState();

private:
    struct Tab {
        void Describe(Fields& fields);

        Ref<Button> button;
        Ref<Label> headlineText;
        Ref<Node> layer;
        Ref<ScrollBar> scrollbar;
    };

    void OnEnable() override;
    void Update() override;
    void Select(const Tab& tab);

    Ref<Node> standardLayer_;
    Ref<Button> acceptButton_;
    std::vector<Ref<Toggle>> toggles_;
    Ref<Label> descriptionText_;
    Ref<Node> pelvaroLayer_;
    Ref<Button> pelvaroAcceptButton_;
    Ref<Button> pelvaroCloseButton_;
    Tab privacy_;
    Tab eula_;
    const Tab* selectedTab_ = &privacy_;
    /// Of a page's length, for each frame of a stick held fully over.
    float maxMoveSpeed_ = 0.005f;
    float valueLastFrame_ = 0;
    bool updated_ = false;
};

}  // namespace fizzwick

#pragma once

#include <array>

#include "framework/layers/view.h"

namespace fizzwick {

class OptionSelector;

/// The settings hub: the language, and the ways to the other pages. Which it offers depends on the platform and the
/// edition; where they lead is in the screen's file.
class SettingsView : public View {
public:
    enum class Entry {
        tiltFive,
        controls,
        mobileControls,
        graphics,
        server,
        goOnline,
        exit,
        switchLocalPlayers,
        account,
        privacyPolicy,
        pelvaroPrivacyPolicy,
        termsOfUse,
        pelvaroTermsOfUse,
    };

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void FitEntriesToPlatform() const;
    void ShowEntries(std::initializer_list<Entry> entries, bool shown) const;
    void OnLanguageChanged() const;
    void OnServerButtonClicked();
    const Ref<Node>& NodeOf(Entry entry) const { return entries_[static_cast<size_t>(entry)]; }

    Ref<OptionSelector> languageSelector_;
    std::array<Ref<Node>, static_cast<size_t>(Entry::pelvaroTermsOfUse) + 1> entries_;
};

}  // namespace fizzwick

/*
 * Tests the info box and the toasts on the small menu, above all where one request meets another:
 * replaced, opened from an answer, or raised while the last is leaving. InfoBox and Toasts are two
 * names for one fixture, which only groups the tests. Time moves only through the Driver, so the
 * short runs decide which phase of a fade is hit.
 */
#include "framework/localization/script_localization.h"
#include "framework/overlays/info_box_manager.h"
#include "framework/overlays/toast_notifications_manager.h"
#include "framework/small_menu.h"

namespace fizzwick {
namespace {

using InfoBox = SmallMenu;
using Toasts = SmallMenu;

TEST_F(InfoBox, ASecondRequestReplacesTheFirstAndTheFocusStillReturns) {
    App* app = &game.GetApp();
    std::string chosen;
    InfoBoxManager& box = *InfoBoxManager::Instance();
    box.ShowGeneric("First", "", {app, [&] { chosen = "first"; }});
    // The texts are set before the request they are meant for; the box already open is then
    // replaced.
    box.SetButtonTexts("Yes", "No", "");
    box.ShowGeneric("Log out?", "Your robot stays with your account.", {app, [&] { chosen = "yes"; }},
                    {app, [&] { chosen = "no"; }});
    game.ExpectFocus("\"Yes\"");
    // The inner quotes look for the shown text, whereas ToShop below is a node's name. The focus
    // has to return there and not to the first box, which is gone.
    game.Click("\"Yes\"");

    EXPECT_EQ(chosen, "yes");
    game.ExpectFocus("ToShop");
}

TEST_F(InfoBox, AnActionMayOpenTheNextBox) {
    InfoBoxManager::Instance()->ShowGeneric(
        "First", "", {}, {}, {&game.GetApp(), [] { InfoBoxManager::Instance()->ShowGeneric("Second", ""); }});
    game.PressKey(Key::Escape);
    game.Expect("Second");
    game.Click("\"Okay\"");
    game.Gone("InfoBox", 0.1);
}

TEST_F(InfoBox, TheCancelInputTakesTheShownNegativeButtonEvenWhenItIsSwitchedOff) {
    bool declined = false;
    InfoBoxManager::Instance()->ShowGeneric("Leave?", "", {&game.GetApp(), [] {}},
                                            {&game.GetApp(), [&] { declined = true; }});
    // Escape goes to the negative button because it is shown, whether or not it can be clicked.
    FindNode("InfoBox")->FindBelow("NegativeButton")->Get<Button>()->SetInteractable(false);
    game.PressKey(Key::Escape);
    EXPECT_TRUE(declined);
    game.Gone("InfoBox", 0.1);
}

// What a box or a toast says follows a change of language while it is shown; a server's message stays as it came.
TEST_F(InfoBox, TermsFollowTheLanguageWhileItIsOpenAndFinishedTextsStay) {
    namespace Shared = ScriptLocalization::Shared;
    InfoBoxManager& box = *InfoBoxManager::Instance();
    box.SetButtonTexts(Shared::YesText, Shared::NoText, "");
    box.ShowGeneric(Shared::WarningText, ScriptLocalization::InfoBox::UnfriendUserWarning.With("{FRIEND}", "Pip"),
                    InfoBoxManager::JustClose(), InfoBoxManager::JustClose());
    game.Expect("Remove Pip from your friends?");
    ToastNotificationsManager::Instance()->ShowWarning(ScriptLocalization::ToastNotifications::GenericError);
    game.Expect("That did not work");

    const auto button = [](const char* name) { return FindNode("InfoBox")->FindBelow(name)->Get<Button>()->Text(); };
    Localization::Current().SetLanguage("German");
    // Gives the open overlays a moment to take up the new language.
    game.Run(0.1);
    for (const char* german : {"Achtung!", "Pip aus deiner Freundesliste entfernen?", "Das hat nicht geklappt"})
        EXPECT_TRUE(game.Shows(german)) << german;
    EXPECT_FALSE(game.Shows("Heads up!"));
    EXPECT_EQ(button("PositiveButton"), "Ja");
    EXPECT_EQ(button("NegativeButton"), "Nein");

    // A plain string is finished text and stays German below, while the toast is given a term
    // again and turns English. The button texts set earlier held for one box only, so this one has
    // Okay.
    box.ShowGeneric("Server", "Wartung bis 4 Uhr");
    ToastNotificationsManager::Instance()->ShowInfo(Wording::Of("ToastNotifications/GenericError"));
    Localization::Current().SetLanguage("English");
    game.Run(0.1);
    EXPECT_TRUE(game.Shows("Wartung bis 4 Uhr") && game.Shows("That did not work"));
    EXPECT_EQ(button("PositiveButton"), "Okay");
}

TEST_F(Toasts, OneRaisedWhileTheLastIsLeavingStaysItsFullTime) {
    ToastNotificationsManager::Instance()->ShowWarning("Short");
    // The first toast is on its way out at 1.7, and its hiding must not cut the second short. That
    // one has to be shown still 2.8 after it was raised and to be gone by 4.2.
    game.Run(1.7);
    ToastNotificationsManager::Instance()->ShowInfo("Thirty characters or a few more");
    game.Run(2.8);
    EXPECT_TRUE(game.Shows("Thirty"));
    game.Gone("ToastNotifications", 1.4);
}

}  // namespace
}  // namespace fizzwick

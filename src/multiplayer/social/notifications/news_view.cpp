/*
 * Fills the headline, text and date labels from the first news item that PlayFabManager holds, at
 * the start and again when the news or the language changes. Showing the view stores that item's
 * timestamp in the preferences and has NotificationManager work out the badges anew.
 */
#include "multiplayer/social/notifications/news_view.h"

#include "backend/notifications/notification_manager.h"
#include "backend/play_fab_manager.h"
#include "engine/host.h"
#include "engine/localization.h"
#include "engine/ui.h"

namespace fizzwick {
void NewsView::Describe(Fields& fields) {
    fields.Optional("newsHeadline", newsHeadline_);
    fields.Optional("newsText", newsText_);
    fields.Optional("newsDateTime", newsDateTime_);
}

void NewsView::OnStart() {
    Listen(PlayFabManager::Instance()->OnNewsUpdated, &NewsView::ShowNews);
    // The date is written the way the language has it.
    Listen(Localization::Current().OnLocalizeEvent, &NewsView::ShowNews);
    // The news may have come in before this view began to listen.
    ShowNews();
}

void NewsView::ShowNews() {
    const std::vector<services::TitleNewsItem>& news = PlayFabManager::Instance()->News;
    // Without news the labels keep the text they have.
    if (news.empty()) return;
    const services::TitleNewsItem& first = news.front();
    // As the server writes them, in its one language.
    if (newsHeadline_) newsHeadline_->SetText(first.Title);
    if (newsText_) newsText_->SetText(first.Body);
    if (newsDateTime_) {
        newsDateTime_->SetText(
            FormatLocalTime(UtcTime(std::chrono::seconds(first.Timestamp)), Translate("Menu/News/DateFormat")));
    }
}

void NewsView::onShow() {
    const std::vector<services::TitleNewsItem>& news = PlayFabManager::Instance()->News;
    // With no news there is nothing to have read.
    if (!news.empty()) {
        Preferences::Current().SetText(NotificationManager::kLastNewsTimestampKey,
                                       NotificationManager::InvariantTimestamp(news.front().Timestamp));
    }
    NotificationManager& badges = *NotificationManager::Instance();
    // Runs after the timestamp is stored, so that the checks can count this item as read.
    badges.RunLocalNotificationChecks();
    badges.SetNotificationParentStates();
}

}  // namespace fizzwick

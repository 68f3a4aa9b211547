/*
 * Fills in a season's name and remaining time; each text is worked out once per call, so a caller
 * must ask again to refresh it.
 */
#include "progression/season/season_texts.h"

#include "backend/play_fab_manager.h"
#include "framework/framework.h"
#include "framework/localization/script_localization.h"
#include "framework/util/epoch.h"

namespace fizzwick {

std::string CurrentSeasonName() {
    const auto& season = PlayFabManager::Instance()->SeasonData;
    if (!season) return ScriptLocalization::Seasons::SeasonName();
    return ReplaceAll(ScriptLocalization::Seasons::DynamicSeasonName(), "{SEASONNUMBER}", std::to_string(season->id));
}

void SeasonTimer::Describe(Fields& fields) {
    fields.Required("endsInText", endsInText_);
    fields.Required("textWhenOver", textWhenOver_);
}

void SeasonTimer::SetEndsInText(int endingTimestamp) const {
    const int now = Epoch::Current();
    // A season that ends this very second still goes to the formatter, with 0 seconds.
    endsInText_->SetText(endingTimestamp < now ? textWhenOver_.Text()
                                               : Epoch::SecondsToDayHourMinute(endingTimestamp - now));
}

}  // namespace fizzwick

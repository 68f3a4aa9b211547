/*
 * Builds one button for each region that the realtime service reports, and lets a click on one ask
 * for a move to that region. The page creates the buttons from a template and hands each its
 * region. From then on a button works alone, and compares its region with the current one again
 * whenever a connection to a region is reported.
 */
#include "frontend/settings/settings_server_view.h"

#include "engine/localization.h"
#include "engine/ui.h"
#include "framework/framework.h"
#include "framework/layers/focus.h"
#include "framework/net/realtime.h"
#include "multiplayer/connection/photon_init_manager.h"

namespace fizzwick {

void RegionSetButton::Describe(Fields& fields) {
    fields.Needs<Button>();
    fields.Optional("placeText", placeText_);
}

void RegionSetButton::Init(services::Region regionCode) {
    regionCode_ = regionCode;
    GetNode().SetName(EnumName(regionCode));
    Get<Button>()->SetText(EnumName(regionCode));
    // A region that the service adds later shows its code alone until it is given a name.
    if (placeText_) {
        // For a region whose enum name is "eu" the term is "Menu/SettingsServer/Regions/eu".
        const std::string term = fmt::format("Menu/SettingsServer/Regions/{}", EnumName(regionCode));
        if (Localization::Current().HasTerm(term)) {
            placeText_->SetTerm(term);
        } else {
            placeText_->GetNode().SetActive(false);
        }
    }
    // OnEnable may have compared while the region was still none, so the look is worked out again.
    ShowWhetherCurrent();
}

void RegionSetButton::OnEnable() {
    Listen(Get<Button>()->onClick, [this] { SetRegion(); });
    Listen(Events::Instance()->OnConnectedToPhotonRegion, [this] { ShowWhetherCurrent(); });
    ShowWhetherCurrent();
}

void RegionSetButton::SetRegion() const {
    Realtime().SetBestRegion(regionCode_);
    PhotonInitManager::Instance()->ChangeRegion(regionCode_);
}

void RegionSetButton::ShowWhetherCurrent() const {
    const bool current = Realtime().CurrentRegion() == regionCode_;
    Get<Button>()->SetStyle(current ? "accent" : "plain");
    if (placeText_) placeText_->color = Theme::Get().ColorNamed(current ? "onAccent" : "muted");
}

void SettingsServerView::Describe(Fields& fields) {
    fields.Required("regionButton", regionButton_);
    fields.Required("gridLayout", gridLayout_);
}

// A page first shown before the regions were known fills in once they are.
void SettingsServerView::onShow() {
    // The buttons are made once and reused on later shows, so coming back does not double them.
    if (regionSetButtons_.empty()) {
        for (const services::Region region : Realtime().AvailableRegions()) {
            regionSetButtons_.emplace_back(Instantiate(regionButton_, *gridLayout_))->Init(region);
        }
    }
    // The list is still empty while no region is known, and front() needs at least one element.
    if (!regionSetButtons_.empty()) Focus(regionSetButtons_.front());
}

}  // namespace fizzwick

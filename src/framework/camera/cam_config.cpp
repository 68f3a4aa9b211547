/*
 * Switches the ICam components on a node together and keeps, for the whole app, which node was
 * enabled last. SetEnable raises one shared signal that each CamConfig listens to from its
 * creation.
 */
#include "framework/camera/cam_config.h"

#include "engine/scene.h"

namespace fizzwick::inline Brackwen::inline Framework {
namespace {

struct AllCamConfigs {
    Signal<bool> enableEvent;
    Ref<Node> active;
    Ref<Node> previous;
};

}  // namespace

void CamConfig::Describe(Fields& fields) {
    fields.Optional("IsEnabled", IsEnabled);
}

void CamConfig::SetEnable(bool status) {
    AppState<AllCamConfigs>().enableEvent.Raise(status);
}

void CamConfig::Enable(bool status) {
    // A repeated status stops here, so DoEnable and DoDisable run only on a change.
    if (std::exchange(IsEnabled, status) != status) Apply();
}

Ref<Node> CamConfig::GetActive() {
    return AppState<AllCamConfigs>().active;
}

Ref<Node> CamConfig::GetPrevious() {
    return AppState<AllCamConfigs>().previous;
}

void CamConfig::OnCreate() {
    Listen(AppState<AllCamConfigs>().enableEvent, &CamConfig::Enable);
}

void CamConfig::OnEnable() {
    AllCamConfigs& all = AppState<AllCamConfigs>();
    // Enabling A, then B leaves B active and A previous.
    all.previous = std::exchange(all.active, &GetNode());
}

void CamConfig::Apply() const {
    for (const auto& component : GetNode().RawComponents()) {
        if (ICam* cam = dynamic_cast<ICam*>(component.get())) IsEnabled ? cam->DoEnable() : cam->DoDisable();
    }
}

}  // namespace fizzwick::inline Brackwen::inline Framework

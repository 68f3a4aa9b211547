/*
 * Lists the fields that a scene can set on the glasses' components, and holds the few behaviours
 * behind them. Controllers subscribe to the bus when they are created and then react through the
 * virtual OnTiltFiveStateChanged. The two canvas components work the other way round: on being
 * enabled they fire an event with their settings and leave the change to whoever listens.
 */
#include "backend/integrations/platforms/tilt_five.h"

#include "engine/render.h"
#include "framework/framework.h"

namespace fizzwick {

void TransformData::Describe(Fields& fields) {
    fields.Optional("Position", Position);
    fields.Optional("Rotation", Rotation);
    fields.Optional("Scale", Scale);
}

void TiltFiveManager::Describe(Fields& fields) {
    fields.Optional("tiltFiveManager", tiltFiveManager);
    fields.Optional("audioListener", audioListener);
    fields.Optional("defaultMatchContentScale", defaultMatchContentScale);
}

void TiltFiveWandCanvas::Describe(Fields& fields) {
    fields.Optional("LoadoutContainer", LoadoutContainer);
    fields.Optional("Loadout1FillImage", Loadout1FillImage);
    fields.Optional("Loadout1Icon", Loadout1Icon);
    fields.Optional("Loadout2FillImage", Loadout2FillImage);
    fields.Optional("Loadout2Icon", Loadout2Icon);
}

void TiltFive_WandCanvasController::Describe(Fields& fields) {
    fields.Optional("horizontalCanvas", horizontalCanvas);
    fields.Optional("verticalCanvas", verticalCanvas);
    fields.Optional("updateLoadouts", updateLoadouts);
}

void TiltFive_SetContentScaleOnEnable::Describe(Fields& fields) {
    fields.Optional("setToDefaultScale", setToDefaultScale);
    fields.Optional("contentScale", contentScale);
}

void TiltFive_SetGameboardTransformOnEnable::Describe(Fields& fields) {
    fields.Optional("transformData", transformData);
}

void TiltFive_ControllerBase::OnCreate() {
    // Bound through the virtual method, so a subclass hears the event in its own override. An
    // override of OnCreate has to call this one, or the subscription is never made.
    Listen(Events::Instance()->OnTiltFiveStateChanged, &TiltFive_ControllerBase::OnTiltFiveStateChanged);
}

// Reached by a controller that does not override the handler. It changes nothing and leaves an
// error in the log.
void TiltFive_ControllerBase::OnTiltFiveStateChanged(bool) {
    LogError("[TiltFive] Base controller function called.");
}

void TiltFive_CanvasController::Describe(Fields& fields) {
    fields.Optional("transformData", transformData);
    fields.Optional("canvas", canvas);
    fields.Optional("canvasRectTransform", canvasRectTransform);
    fields.Optional("pivotObjectTransform", pivotObjectTransform);
    fields.Optional("followTarget", followTarget);
}

void TiltFive_ObjectTransformController::Describe(Fields& fields) {
    fields.Optional("isRectTransform", isRectTransform);
    fields.Optional("transformData", transformData);
    fields.Optional("rectTransformData", rectTransformData);
}

void TiltFive_ObjectActiveStateController::Describe(Fields& fields) {
    fields.Optional("disableWhenTiltFiveActive", disableWhenTiltFiveActive_);
}

void TiltFive_PostProcessingVolumeController::Describe(Fields& fields) {
    // The handler uses the volume without a null check, so the node must carry one.
    fields.Needs<PostProcessVolume>();
    fields.Optional("defaultProfile", defaultProfile_);
    fields.Optional("tiltFiveProfile", tiltFiveProfile_);
}

void TiltFive_PostProcessingVolumeController::OnCreate() {
    TiltFive_ControllerBase::OnCreate();
    // The event tells of changes, so the state without glasses is applied once by hand. Otherwise
    // the volume would keep the profile it came with until the first event.
    OnTiltFiveStateChanged(false);
}

void TiltFive_PostProcessingVolumeController::OnTiltFiveStateChanged(bool enabled) {
    Get<PostProcessVolume>()->profile = enabled ? tiltFiveProfile_ : defaultProfile_;
}

void TiltFive_SetCanvasPivotOnEnable::Describe(Fields& fields) {
    fields.Optional("pivotObjectTransform", pivotObjectTransform_);
    fields.Optional("pivot", pivot_);
}

void TiltFive_SetCanvasPivotOnEnable::OnEnable() {
    // Fired again at each enabling, with the pivot as OnFieldsChanged last left it.
    Events::Instance()->FireOnTiltFive_SetCanvasPivot(pivotObjectTransform_, pivot_);
}

void TiltFive_SetCanvasTransformOnEnable::Describe(Fields& fields) {
    fields.Optional("setToDefault", setToDefault_);
    fields.Optional("transformData", transformData_);
}

void TiltFive_SetCanvasTransformOnEnable::OnEnable() {
    const Events& events = *Events::Instance();
    // With setToDefault_ set, transformData_ is not sent at all; the reset event carries no data.
    setToDefault_ ? events.FireOnTiltFive_ResetCanvasTransform()
                  : events.FireOnTiltFive_SetCanvasTransform(transformData_);
}

}  // namespace fizzwick

/*
 * Declares the scene components for play with AR glasses, with the defaults that hold where a
 * scene leaves a field out. Types without a body of their own exist so that scenes can name them,
 * and behave as their base does. Those derived from TiltFive_ControllerBase share its subscription
 * and differ in their handler. The two canvas components derive from Component directly and act in
 * OnEnable.
 */
#pragma once

// What scenes can say about play with AR glasses. The game tracks no such device, so most of these only hold their
// settings; the rest follow the bus's OnTiltFiveStateChanged, or ask on it for a place for the canvas.

#include "engine/input.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "framework/core/singleton.h"
#include "framework/widgets/rect_transform_data.h"
#include "simulation/state/entity_ref.h"

namespace fizzwick {

class Canvas;
class Image;

enum class SpectatorCameraType { Main, Player };

// A plain value, not a component, which other components embed as one field. The defaults are the
// identity: no offset, no rotation and a scale of 1.
struct TransformData {
    void Describe(Fields& fields);

    Vec3 Position{0};
    Quat Rotation = kNoRotation;
    Vec3 Scale{1};
};

namespace TiltFive {
/// Stands for the device library's own manager.
class TiltFiveManager : public Component {};
}  // namespace TiltFive

// Not the class of the same name in the nested TiltFive namespace, which the first field refers
// to. Inside this struct the qualified name is needed to reach that one.
struct TiltFiveManager : SceneSingleton<TiltFiveManager> {
    enum class ViewOrientation { Front, Left, Right, Back };
    using SpectatorCameraType = fizzwick::SpectatorCameraType;

    void Describe(Fields& fields) override;

    Ref<TiltFive::TiltFiveManager> tiltFiveManager;
    Ref<Node> audioListener;
    float defaultMatchContentScale = 5;
};

struct TiltFiveInput : SceneSingleton<TiltFiveInput> {
    enum class WandOrientation { Vertical, Horizontal };
};

// Inherits the constructors too, so it is built with the same arguments as MenuInput.
struct TiltFiveCompatibleInputModule : MenuInput {
    using MenuInput::MenuInput;
};

struct TiltFiveWandCanvas : Component {
    void Describe(Fields& fields) override;

    Ref<Node> LoadoutContainer;
    Ref<Image> Loadout1FillImage;
    Ref<Image> Loadout1Icon;
    Ref<Image> Loadout2FillImage;
    Ref<Image> Loadout2Icon;
};

struct TiltFive_WandCanvasController : Component {
    void Describe(Fields& fields) override;

    Ref<TiltFiveWandCanvas> horizontalCanvas;
    Ref<TiltFiveWandCanvas> verticalCanvas;
    bool updateLoadouts = false;
    Simulation::EntityRef vuzoraVad;
};

struct TiltFive_EmojiElementRotationController : Component {};

struct TiltFive_InvertedHorizontalNavigationButton : Button {};

struct TiltFive_SetContentScaleOnEnable : Component {
    void Describe(Fields& fields) override;

    bool setToDefaultScale = false;
    float contentScale = 0;
};

struct TiltFive_SetGameboardTransformOnEnable : Component {
    void Describe(Fields& fields) override;

    TransformData transformData;
};

/// Hears of the glasses for as long as it lives, also while its node is inactive.
class TiltFive_ControllerBase : public Component {
protected:
    void OnCreate() override;
    // Not pure, so a subclass without a handler still compiles and gets the base's error log when
    // the state changes.
    virtual void OnTiltFiveStateChanged(bool enabled);
};

struct TiltFive_CanvasController : TiltFive_ControllerBase {
    void Describe(Fields& fields) override;

    // Names just the one member; the others keep the defaults of RectTransformData.
    RectTransformData transformData{.AchorMax = Vec2(0)};
    // Copied from the default above while the object is built, before Describe can fill anything
    // in. Members are initialised in the order of declaration, so transformData has to stay in
    // front of it.
    RectTransformData savedTransformData = transformData;
    Vec3 savedPosition{0};
    Ref<Canvas> canvas;
    Ref<Widget> canvasRectTransform;
    Ref<Node> pivotObjectTransform;
    bool followTarget = false;
};

struct TiltFive_ObjectTransformController : TiltFive_ControllerBase {
    void Describe(Fields& fields) override;

    bool isRectTransform = false;
    TransformData transformData;
    // Both anchors are at 0.5, the middle of the parent, so the rectangle does not stretch with
    // it.
    RectTransformData rectTransformData{.AchorMin = Vec2(0.5f), .AchorMax = Vec2(0.5f)};
};

class TiltFive_ObjectActiveStateController : public TiltFive_ControllerBase {
public:
    void Describe(Fields& fields) override;

private:
    // With the flag clear the node is active while the glasses are: true gives true, false gives
    // false. With the flag set this turns round: true gives false, false gives true. Nothing is
    // applied at creation, so the node stays as the scene has it until the first event.
    void OnTiltFiveStateChanged(bool enabled) override { SetActive(enabled != disableWhenTiltFiveActive_); }

    bool disableWhenTiltFiveActive_ = false;
};

/// Chooses the profile of its node's PostProcessVolume.
class TiltFive_PostProcessingVolumeController : public TiltFive_ControllerBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnTiltFiveStateChanged(bool enabled) override;

    PostProfile defaultProfile_;
    PostProfile tiltFiveProfile_;
};

class TiltFive_SetCanvasPivotOnEnable : public Component {
public:
    void Describe(Fields& fields) override;
    // Keeps both coordinates within 0 to 1 whenever the fields change: (1.5, -0.2) becomes (1, 0).
    void OnFieldsChanged() override { pivot_ = {Clamp01(pivot_.x), Clamp01(pivot_.y)}; }

private:
    void OnEnable() override;

    Ref<Node> pivotObjectTransform_;
    Vec2 pivot_{0.5f};
};

class TiltFive_SetCanvasTransformOnEnable : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    bool setToDefault_ = false;
    RectTransformData transformData_{.AchorMax = Vec2(0)};
};

}  // namespace fizzwick

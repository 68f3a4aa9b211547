#pragma once

// Which of the two real cameras the player looks through: that of the menus, or that of the match.

#include "framework/core/singleton.h"

namespace fizzwick {

class Camera;

/// Tells screen-to-world code which camera to ask.
class CameraManager : public SceneSingleton<CameraManager> {
public:
    void Describe(Fields& fields) override;

    /// The match's while there is one and no menu backdrop is shown; else that of the menus.
    Ref<Camera> GetActiveCamera() const;
    Ref<Camera> GetUiCamera() const { return uiCamera_; }

private:
    Ref<Camera> uiCamera_;
};

/// Switches the menus' camera off during a match, and during play with AR glasses.
class UICameraManager : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Want(bool shown);
    void OnTiltFiveStateChanged(bool enabled);

    Ref<Node> uiCamera_;
    bool reactToGameEvents_ = true;
    bool cachedUICameraState_ = true;
};

}  // namespace fizzwick

#pragma once

#include "engine/scene.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// A component that pans or zooms its camera, while the CamConfig on its node lets it.
class ICam {
public:
    virtual void DoEnable() = 0;
    virtual void DoDisable() = 0;

protected:
    ~ICam() = default;
};

/// Switches the panning and zooming of its node's camera together.
class CamConfig : public Component {
public:
    void Describe(Fields& fields) override;

    /// For every camera.
    static void SetEnable(bool status);
    void Enable(bool status);

    /// The node of the one that was enabled last, and of the one before it.
    static Ref<Node> GetActive();
    static Ref<Node> GetPrevious();

    bool IsEnabled = true;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { Apply(); }
    void Apply() const;
};

}  // namespace fizzwick::inline Brackwen::inline Framework

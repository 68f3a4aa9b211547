#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "framework/core/singleton.h"

namespace fizzwick::inline Brackwen::inline Framework {

/// Ready-made copies of templates, by the name of the template's root node. It fills itself, one copy a frame, once
/// the player has signed in. The templates are listed in assets/managers/object_pool.xml.
class ObjectPool : public SceneSingleton<ObjectPool> {
public:
    void Describe(Fields& fields) override;

    /// Starts filling now.
    void ForceInit();

    /// The caller places and activates it. Empty for an unknown template.
    Ref<Node> GetInactiveObject(const std::string& name);

    /// Takes it back, under its name.
    void Deactivate(Node& object);

    /// Plays a pooled effect, which comes back by itself unless it loops.
    void SpawnParticleEffect(const std::string& name, Vec2 position);

    Ref<Node> GetTemplateWithName(std::string_view name) const;

    bool Ready = false;

private:
    void OnCreate() override;
    Routine Fill();
    Routine PlayEffect(Ref<Node> effect);
    Ref<Node> MakeInstance(const Ref<Node>& original);

    int objectsCount_ = 50;
    std::vector<Ref<Node>> templates_;
    Ref<Node> container_;
    std::map<std::string, std::deque<Ref<Node>>> pool_;
    RoutineHandle filling_;
};

}  // namespace fizzwick::inline Brackwen::inline Framework

#pragma once

#include <vector>

#include "engine/render.h"

namespace fizzwick {

/// Puts the meshes of part templates on a rig's skeleton, and takes them off again. Whatever else a scene has hung on
/// the rig is left alone.
struct ObjectCombiner {
    /// Each skinned mesh of the template becomes a child of the rig, bound to the rig's bones of the same names.
    static void Combine(Node& rig, const Node& part);

    /// Mounts a hat on the rig's head bone, where the head's template has its "HatPosition".
    static void AddHat(Node& rig, const Node& head, Node& hat);

    static std::vector<Ref<MeshRenderer>> Renderers(Node& rig);
    static void RemoveAll(Node& rig);
};

}  // namespace fizzwick

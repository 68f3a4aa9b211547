/*
 * Dresses a rig from part templates and undresses it. Skinned limbs become direct children of the
 * rig, and a hat hangs from an anchor under the head bone. Nothing is recorded about what was
 * added: Renderers and RemoveAll find it again by those two places alone.
 */
#include "progression/robot/object_combiner.h"

#include "engine/scene.h"

namespace fizzwick {
namespace {

constexpr std::string_view kHeadBone = "Root/Waist/Spine/Neck/Head";
constexpr std::string_view kHatAnchor = "Root/Waist/Spine/Neck/Head/HatPosition";

void AddLimb(const SkinnedMeshRenderer& source, Node& rig) {
    SkinnedMeshRenderer& limb = rig.AddChild(source.Name()).Add<SkinnedMeshRenderer>();
    limb.mesh = source.mesh;
    limb.materials = source.materials;
    limb.BindBones(rig);
}

}  // namespace

void ObjectCombiner::Combine(Node& rig, const Node& part) {
    for (const Ref<SkinnedMeshRenderer>& source : part.FindAllInChildren<SkinnedMeshRenderer>()) AddLimb(*source, rig);
}

void ObjectCombiner::AddHat(Node& rig, const Node& head, Node& hat) {
    const Ref<Node> bone = rig.Find(kHeadBone);
    if (!bone) return LogWarning("no root found");

    const Ref<Node> anchor = Instantiate(head.Parent()->Find(kHatAnchor), *bone);
    // kHatAnchor ends in this name, so Renderers and RemoveAll can find the hat only if the copy
    // bears it.
    anchor->SetName("HatPosition");
    Instantiate(Ref<Node>(&hat), *anchor)->SetLocalPosition(Vec3(0));
}

std::vector<Ref<MeshRenderer>> ObjectCombiner::Renderers(Node& rig) {
    const Ref<Node> anchor = rig.Find(kHatAnchor);
    std::vector<Ref<MeshRenderer>> renderers;
    if (anchor) renderers = anchor->FindAllInChildren<MeshRenderer>(Among::All);
    for (const Ref<Node>& child : rig.Children()) {
        if (const Ref<SkinnedMeshRenderer> limb = child->Get<SkinnedMeshRenderer>()) renderers.emplace_back(limb);
    }
    return renderers;
}

void ObjectCombiner::RemoveAll(Node& rig) {
    // The anchor takes the hat with it. It has to go first: Renderers then returns limbs alone,
    // and the loop does not destroy hat nodes one by one and leave an empty anchor.
    if (const Ref<Node> anchor = rig.Find(kHatAnchor)) anchor->DestroyNow();
    for (const Ref<MeshRenderer>& limb : Renderers(rig)) limb->GetNode().DestroyNow();
}

}  // namespace fizzwick

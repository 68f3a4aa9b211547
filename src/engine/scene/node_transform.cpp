/*
 * Converts between a node's local transform and its place in the world, around a world matrix that
 * is cached per node. The setters store a local value and mark the node and what is below it
 * stale. The next WorldMatrix() call rebuilds the matrix, refreshing stale ancestors first.
 */
#include "engine/scene/node.h"

namespace fizzwick {

void Node::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
    localRotation_ = rotation;
    MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    MarkMoved();
}

Quat Node::Rotation() const {
    // Built from rotations alone, so scale cannot skew it as it could one read from the matrix.
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    // Things pop in from a scale of 0, at which every point is the same.
    if (glm::determinant(glm::mat3(WorldMatrix())) == 0) return Vec3(0);
    return glm::inverse(WorldMatrix()) * Vec4(worldPoint, 1);
}

// Everything below a stale node is stale already.
void Node::MarkMoved() {
    if (std::exchange(worldStale_, true)) return;
    for (const auto& child : children_) child->MarkMoved();
}

void Node::RefreshWorldMatrix() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation_);
    const Mat4 local(Vec4(axes[0] * localScale_.x, 0), Vec4(axes[1] * localScale_.y, 0),
                     Vec4(axes[2] * localScale_.z, 0), Vec4(localPosition_, 1));
    // The parent refreshes first, so no node turns fresh below a stale one. MarkMoved relies on
    // that to stop early.
    worldMatrix_ = parent_ ? parent_->WorldMatrix() * local : local;
    worldStale_ = false;
}

}  // namespace fizzwick

/*
 * Converts points, rotations and scales between an object's own space and the world by recursing
 * through its parents until a root is reached. No world value is stored, so each read follows the
 * current state of the whole chain, and the world setters only rewrite the local value.
 */
#include "engine/Transform.h"

#include "engine/SceneObject.h"

namespace engine {
namespace {

// An axis scaled to 0 has no inverse; it yields 0 here rather than infinity or NaN.
Vec3 safeDivide(Vec3 v, Vec3 s) {
    auto d = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {d(v.x, s.x), d(v.y, s.y), d(v.z, s.z)};
}

} // namespace

Vec3 Transform::transformPoint(Vec3 local) const {
    // Scale, then rotate, then move: with scale 2, no rotation and position x 10, local x 3
    // becomes 16.
    Vec3 p = localPosition_ + localRotation_.rotate(Vec3::scale(localScale_, local));
    // Our local point is relative to us; convert through our own local frame, then the parent's.
    const SceneObject* parent = owner_->parent();
    return parent ? parent->transform().transformPoint(p) : p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const SceneObject* parent = owner_->parent();
    Vec3 inParent = parent ? parent->transform().inverseTransformPoint(world) : world;
    // Undoes transformPoint's steps in reverse order: (16 - 10) / 2 gives back 3.
    return safeDivide(localRotation_.inverse().rotate(inParent - localPosition_), localScale_);
}

Vec3 Transform::position() const {
    const SceneObject* parent = owner_->parent();
    return parent ? parent->transform().transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 p) {
    const SceneObject* parent = owner_->parent();
    localPosition_ = parent ? parent->transform().inverseTransformPoint(p) : p;
}

Quaternion Transform::rotation() const {
    const SceneObject* parent = owner_->parent();
    return parent ? (parent->transform().rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::setRotation(Quaternion q) {
    const SceneObject* parent = owner_->parent();
    q = q.normalized();
    // World rotation is parent * local, so the parent's inverse must multiply from the left.
    localRotation_ = parent ? (parent->transform().rotation().inverse() * q).normalized() : q;
}

Vec3 Transform::lossyScale() const {
    const SceneObject* parent = owner_->parent();
    return parent ? Vec3::scale(parent->transform().lossyScale(), localScale_) : localScale_;
}

} // namespace engine

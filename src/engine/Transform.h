#pragma once
#include "engine/Quaternion.h"
#include "engine/Vec3.h"

namespace engine {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent (local) and to the
// world. World units are reference pixels; z of a position only orders drawing.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // Position relative to the parent (the world for a root object).
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    // Position in the world.
    Vec3 position() const;
    void setPosition(Vec3 p);
    // Rotation relative to the parent; written rotations are normalised.
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion q) { localRotation_ = q.normalized(); }
    // Rotation in the world; written rotations are normalised.
    Quaternion rotation() const;
    void setRotation(Quaternion q);
    // Local rotation about z in degrees, [0, 360).
    float localEulerZ() const { return localRotation_.eulerZ(); }
    void setLocalEulerZ(float degrees) { localRotation_ = Quaternion::fromEulerZ(degrees); }
    // World rotation about z in degrees, [0, 360).
    float eulerZ() const { return rotation().eulerZ(); }
    void setEulerZ(float degrees) { setRotation(Quaternion::fromEulerZ(degrees)); }
    // Scale relative to the parent; a negative x mirrors the object (facing right).
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    // Product of the scales up the parent chain.
    Vec3 lossyScale() const;

    // Moves by `delta` in world space.
    void translate(Vec3 delta) { setPosition(position() + delta); }
    // Rotates about the local z axis by `degrees`.
    void rotateZ(float degrees) { setLocalRotation(localRotation_ * Quaternion::fromEulerZ(degrees)); }

    // A local point of this object in world space.
    Vec3 transformPoint(Vec3 local) const;
    // A world point in this object's local space.
    Vec3 inverseTransformPoint(Vec3 world) const;

    // The object this transform belongs to.
    SceneObject& object() const { return *owner_; }

    // Copies the local values of another transform (used when cloning).
    void copyLocal(const Transform& o) {
        localPosition_ = o.localPosition_;
        localRotation_ = o.localRotation_;
        localScale_ = o.localScale_;
    }

private:
    SceneObject* owner_;
    Vec3 localPosition_{};
    Quaternion localRotation_{};
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
};

} // namespace engine

#pragma once
#include "engine/Vec3.h"

namespace engine {

// A rotation as a unit quaternion (x, y, z, w). Rotation about z by angle a is
// (0, 0, sin(a/2), cos(a/2)).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Quaternion&) const = default;

    // The rotation by `degrees` about the z axis (counter-clockwise seen from the camera).
    static Quaternion fromEulerZ(float degrees);
    // The identity rotation.
    static constexpr Quaternion identity() { return {}; }
    // Same rotation with unit length; a zero quaternion becomes the identity.
    Quaternion normalized() const;
    // The rotation about z in degrees, in [0, 360); other axes are ignored.
    float eulerZ() const;
    // Composition: apply `o` first, then this.
    Quaternion operator*(const Quaternion& o) const;
    // Inverse rotation (conjugate; precondition: unit length).
    constexpr Quaternion inverse() const { return {-x, -y, -z, w}; }
    // Rotates a vector.
    Vec3 rotate(Vec3 v) const;
};

} // namespace engine

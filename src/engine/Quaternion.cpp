/*
 * Rotation maths on x, y, z, w components, where w holds the cosine of half the angle. The
 * products and rotate() assume unit length and don't enforce it, so normalized() belongs before
 * them when the input may have drifted.
 */
#include "engine/Quaternion.h"

#include <cmath>
#include <numbers>

namespace engine {

Quaternion Quaternion::fromEulerZ(float degrees) {
    // Half the angle in radians: 90 degrees gives pi/4, so z and w are both about 0.7071.
    double half = degrees * std::numbers::pi / 360.0;
    return {0.0f, 0.0f, static_cast<float>(std::sin(half)), static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::normalized() const {
    float len = std::sqrt(x * x + y * y + z * z + w * w);
    // Written as a negated test so that NaN also ends up as the identity.
    if (!(len > 1e-12f) || !std::isfinite(len)) return identity();
    return {x / len, y / len, z / len, w / len};
}

float Quaternion::eulerZ() const {
    // Yaw about z from a general quaternion.
    double siny = 2.0 * (double(w) * z + double(x) * y);
    double cosy = 1.0 - 2.0 * (double(y) * y + double(z) * z);
    double deg = std::atan2(siny, cosy) * 180.0 / std::numbers::pi;
    // atan2 gives -180 to 180, so -90 becomes 270.
    if (deg < 0.0) deg += 360.0;
    if (deg >= 360.0) deg -= 360.0;
    return static_cast<float>(deg);
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w,
            w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quaternion::rotate(Vec3 v) const {
    Vec3 u{x, y, z};
    // Avoids two full quaternion products. For 90 degrees about z and v = (1, 0, 0), t is (0,
    // 1.414, 0), t * w adds (0, 1, 0) and the last cross product adds (-1, 0, 0), giving (0, 1,
    // 0).
    Vec3 t = Vec3::cross(u, v) * 2.0f;
    return v + t * w + Vec3::cross(u, t);
}

} // namespace engine

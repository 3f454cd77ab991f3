#include "platform/core/Math.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ph {

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = math::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
Color operator*(const Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a * k};
}
Color operator*(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
Color operator+(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

namespace math {

unsigned char ChannelByte(float v) {
    return static_cast<unsigned char>(Clamp01(v) * 255.0f + 0.5f);
}

float Sin(float radians) {
    return float(std::sin(double(radians)));
}
float Cos(float radians) {
    return float(std::cos(double(radians)));
}
float Tan(float radians) {
    return float(std::tan(double(radians)));
}
float Asin(float v) {
    return float(std::asin(double(v)));
}
float Acos(float v) {
    return float(std::acos(double(v)));
}
float Atan2(float y, float x) {
    return float(std::atan2(double(y), double(x)));
}
float Exp2(float v) {
    return float(std::exp2(double(v)));
}
float Log2(float v) {
    return float(std::log2(double(v)));
}

namespace {

// A turn of `radians` about the unit axis `n`.
Quaternion Turn(float radians, const Vector3& n) {
    return Quaternion(Cos(radians * 0.5f), n * Sin(radians * 0.5f));
}

// The spherical blend of two rotations along the shorter way, linear where they nearly agree.
Quaternion SphericalBlend(const Quaternion& x, const Quaternion& y, float a) {
    Quaternion z = y;
    float cosTheta = glm::dot(x, y);
    if (cosTheta < 0) {
        z = -y;
        cosTheta = -cosTheta;
    }
    if (cosTheta > 1 - std::numeric_limits<float>::epsilon())
        return Quaternion(x.w * (1 - a) + z.w * a, x.x * (1 - a) + z.x * a, x.y * (1 - a) + z.y * a,
                          x.z * (1 - a) + z.z * a);
    const float angle = Acos(cosTheta);
    return (Sin((1 - a) * angle) * x + Sin(a * angle) * z) / Sin(angle);
}

}  // namespace

float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
// Returns the target itself once it is within reach, so steps never overshoot: from 0 to 10 by 3
// gives 3, 6, 9, 10.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Clamp01(t);
}
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    Vector3 d = target - current;
    float len = glm::length(d);
    if (len <= maxDistance || len == 0.0f) return target;
    return current + d / len * maxDistance;
}
float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}
float Magnitude(const Vector3& v) {
    return glm::length(v);
}
Vector3 Normalized(const Vector3& v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : Vector3(0);
}
float Angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0;
    float c = std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
    return Acos(c) * kRad2Deg;
}

Quaternion Identity() {
    // The constructor takes w first, then x, y, z.
    return Quaternion(1, 0, 0, 0);
}

Quaternion Euler(float x, float y, float z) {
    Quaternion qx = Turn(x * kDeg2Rad, Vector3(1, 0, 0));
    Quaternion qy = Turn(y * kDeg2Rad, Vector3(0, 1, 0));
    Quaternion qz = Turn(z * kDeg2Rad, Vector3(0, 0, 1));
    return qy * qx * qz;
}
Quaternion Euler(const Vector3& d) {
    return Euler(d.x, d.y, d.z);
}

// Maps an angle into [0, 360), so -90 becomes 270. The last test is needed because adding 360 to a
// tiny negative remainder can round to exactly 360.
static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

Vector3 EulerAngles(const Quaternion& q) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = Asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999999f) {
        y = Atan2(m[2][0], m[2][2]);
        z = Atan2(m[0][1], m[1][1]);
    } else {
        y = Atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = Normalized(axis);
    if (n == Vector3(0)) return Identity();
    return Turn(degrees * kDeg2Rad, n);
}

// Builds a right-handed basis whose third column is the forward direction. Up is only a hint: y is
// recomputed from z and x, so the axes stay perpendicular. Forward (0, 0, 1) with up (0, 1, 0)
// gives the identity.
Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 z = Normalized(forward);
    if (z == Vector3(0)) return Identity();
    Vector3 x = glm::cross(up, z);
    if (glm::length(x) < 1e-6f) {
        // Forward is parallel to up: pick any perpendicular right axis.
        x = glm::cross(std::fabs(z.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0), z);
    }
    x = glm::normalize(x);
    Vector3 y = glm::cross(z, x);
    glm::mat3 m(x, y, z);
    return glm::normalize(glm::quat_cast(m));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(SphericalBlend(a, b, Clamp01(t)));
}
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    Quaternion bb = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(Quaternion(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t,
                                     a.y + (bb.y - a.y) * t, a.z + (bb.z - a.z) * t));
}
float Angle(const Quaternion& a, const Quaternion& b) {
    float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : Acos(d) * 2.0f * kRad2Deg;
}
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return glm::normalize(SphericalBlend(from, to, std::min(1.0f, maxDegrees / angle)));
}
Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Normalized(from), b = Normalized(to);
    if (a == Vector3(0) || b == Vector3(0)) return Identity();
    return glm::normalize(glm::rotation(a, b));
}

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double RoundHalfEven(double v) {
    return std::nearbyint(v);
}  // default rounding mode is to-even

// The tolerance scales with the larger magnitude, about 0.001 near 1000. The tiny floor lets 0
// equal 0 under the strict comparison, yet 0 and 1e-7 still differ.
bool Approximately(float a, float b) {
    float tol = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                         8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tol;
}

}  // namespace math
}  // namespace ph

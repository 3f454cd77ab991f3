#pragma once
// Vector, rotation and colour types of the engine, with the helpers game code expects.
// World convention: y is up, yaw 0 faces +z, yaw 90 faces +x; Euler angles (x, y, z) in
// degrees apply about z, then x, then y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ph {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
// Whole-number pairs: picture sizes in pixels and the like.
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// RGBA colour with float channels in [0, 1].
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Color&) const = default;
    static Color Lerp(const Color& a, const Color& b, float t);
};
Color operator*(const Color& c, float k);
Color operator*(const Color& a, const Color& b);
Color operator+(const Color& a, const Color& b);

namespace math {

inline constexpr float kDeg2Rad = 0.017453292519943295f;
inline constexpr float kRad2Deg = 57.29577951308232f;

// Float trigonometry worked out in double and rounded once. Each C library rounds its own float
// functions its own way (the desktop's and the browser build's differ in the last bit for many
// inputs), while a double result rounded to float comes out the same from both: with these, a
// seeded run plays the same game to the bit in every build. Engine and game code use them, not
// the float overloads of std::sin and its kind.
float Sin(float radians);
float Cos(float radians);
float Tan(float radians);
float Asin(float v);
float Acos(float v);
float Atan2(float y, float x);
float Exp2(float v);
float Log2(float v);

float Clamp01(float v);
// A colour channel (0..1, clamped) as a byte, rounded to the nearest.
unsigned char ChannelByte(float v);
float Lerp(float a, float b, float t);  // t clamped to [0, 1]
float MoveTowards(float current, float target, float maxDelta);

Vector3 Lerp(const Vector3& a, const Vector3& b, float t);  // t clamped to [0, 1]
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
float Distance(const Vector3& a, const Vector3& b);
float Magnitude(const Vector3& v);
Vector3 Normalized(const Vector3& v);                 // zero for a (near) zero vector
float Angle(const Vector3& from, const Vector3& to);  // degrees, 0..180

Quaternion Identity();
Quaternion Euler(float x, float y, float z);  // degrees
Quaternion Euler(const Vector3& degrees);
Vector3 EulerAngles(const Quaternion& q);  // degrees, each in [0, 360)
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Rotation whose forward (+z) is `forward` and whose up is as close to `up` as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);  // t clamped
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);   // normalised, t clamped
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Quaternion& a, const Quaternion& b);  // degrees
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

// Exact round-half-to-even of a double, as the board's rounded distances need.
double RoundHalfEven(double v);
// |a - b| < max(1e-6 * max(|a|, |b|), 8 * smallest positive float).
bool Approximately(float a, float b);

}  // namespace math
}  // namespace ph

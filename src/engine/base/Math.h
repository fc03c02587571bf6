#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

/// Maths in `float`. Angles are in degrees unless a name says radians.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265358979f;
inline constexpr float degToRad = pi / 180;
inline constexpr float radToDeg = 180 / pi;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 forward{0, 0, 1};  ///< Away from the viewer.
inline constexpr Vec2 up2{0, 1};
inline constexpr Vec2 right2{1, 0};
inline constexpr Quat noRotation{1, 0, 0, 0};

/// Straight (not premultiplied) RGBA, 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static const Color white, black, clear, grey, red, green, blue, yellow, cyan, magenta;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Vec4 vec() const { return {r, g, b, a}; }
  friend constexpr bool operator==(Color, Color) = default;
  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};
inline constexpr Color Color::white{1, 1, 1, 1}, Color::black{0, 0, 0, 1}, Color::clear{0, 0, 0, 0},
    Color::grey{0.5f, 0.5f, 0.5f, 1}, Color::red{1, 0, 0, 1}, Color::green{0, 1, 0, 1}, Color::blue{0, 0, 1, 1},
    Color::yellow{1, 0.92f, 0.016f, 1}, Color::cyan{0, 1, 1, 1}, Color::magenta{1, 0, 1, 1};

/// An axis-aligned rectangle; also the bounds of colliders and renderers.
struct Rect {
  Vec2 min{0}, max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
  /// Contains nothing, so that the first `Include` sets it.
  static Rect Nothing() { return {Vec2(infinity), Vec2(-infinity)}; }

  Vec2 center() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
  Vec2 extents() const { return size() * 0.5f; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  bool empty() const { return min.x > max.x || min.y > max.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
  }
  Vec2 ClosestPoint(Vec2 p) const { return glm::min(glm::max(p, min), max); }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  void Include(Vec2 p) { Include(Rect{p, p}); }
  void Include(const Rect& o) { *this = {glm::min(min, o.min), glm::max(max, o.max)}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

/// Unlike `std::clamp`, tolerates `low > high`: the low limit is tested first.
constexpr float Clamp(float v, float low, float high) { return v < low ? low : v > high ? high : v; }
constexpr float Clamp01(float v) { return Clamp(v, 0, 1); }
/// 1 for zero.
constexpr float Sign(float v) { return v >= 0 ? 1.f : -1.f; }
/// Halves go to the even neighbour.
inline float Round(float v) { return std::nearbyint(v); }
/// The conversions to int saturate, and give 0 for NaN.
int TruncateToInt(float v);
inline int RoundToInt(float v) { return TruncateToInt(Round(v)); }
inline int FloorToInt(float v) { return TruncateToInt(std::floor(v)); }
inline int CeilToInt(float v) { return TruncateToInt(std::ceil(v)); }
bool Approximately(float a, float b);

template <class V>
constexpr V LerpUnclamped(const V& a, const V& b, float t) {
  return a + (b - a) * t;
}
/// Clamps `t` to [0, 1].
template <class V>
  requires std::is_class_v<V>
constexpr V Lerp(const V& a, const V& b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
/// Clamped to [0, 1]; 0 when `a == b`.
constexpr float InverseLerp(float a, float b, float v) { return a == b ? 0 : Clamp01((v - a) / (b - a)); }
float SmoothStep(float from, float to, float t);
float Repeat(float t, float length);
float PingPong(float t, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float from, float to, float maxStep);

float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// A critically damped spring that never overshoots. The caller keeps `velocity` between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float dt, float maxSpeed = infinity);
Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float dt, float maxSpeed = infinity);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float dt, float maxSpeed = infinity);
float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float dt, float maxSpeed = infinity);

/// Smooth noise in about [0, 1].
float Perlin(float x, float y);

/// Zero for a vector too short to have a direction, where `glm::normalize` gives NaN.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
inline float SqrLength(Vec2 v) { return glm::dot(v, v); }
inline float SqrLength(Vec3 v) { return glm::dot(v, v); }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
/// A quarter turn anticlockwise.
inline Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }
Vec2 Rotated(Vec2 v, float degrees);
/// The direction of `v`, anticlockwise from +x.
inline float Heading(Vec2 v) { return std::atan2(v.y, v.x) * radToDeg; }
/// In [0, 180]; 0 when either vector is zero.
float Angle(Vec2 a, Vec2 b);
float Angle(Vec3 a, Vec3 b);
/// Anticlockwise is positive.
float SignedAngle(Vec2 from, Vec2 to);
inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline bool IsFinite(Vec3 v) { return IsFinite(Vec2(v)) && std::isfinite(v.z); }
inline Vec2 XY(Vec3 v) { return {v.x, v.y}; }
inline Vec3 WithZ(Vec2 v, float z = 0) { return {v.x, v.y, z}; }

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
inline Quat AboutZ(float degrees) { return AngleAxis(degrees, forward); }
Quat FromToRotation(Vec3 from, Vec3 to);
/// Points +z along `direction`, with +y as near to `upward` as it can be.
Quat LookRotation(Vec3 direction, Vec3 upward = up);
float Angle(Quat a, Quat b);
/// Both take the short way round and clamp `t`.
Quat Lerp(const Quat& a, const Quat& b, float t);
Quat Slerp(const Quat& a, const Quat& b, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace engine

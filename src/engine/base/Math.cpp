/*
 * Provides maths helpers for scalars, vectors, angles in degrees and rotations. The templates at
 * the top hold the shared vector code, which the public overloads forward to; damping uses its
 * template for floats too. Several helpers give degenerate input, such as a zero vector or axis, a
 * defined result in place of a division by zero. The angle helpers build on Repeat and DeltaAngle.
 */
#include "engine/base/Math.h"

#include <glm/gtc/noise.hpp>

namespace engine {
namespace {

constexpr float shortestDirection = 1e-5f;

template <class V>
V NormalizedOrZero(V v) {
  const float length = glm::length(v);
  return length > shortestDirection ? v / length : V(0);
}

template <class V>
V Limited(V v, float maxLength) {
  const float length = glm::length(v);
  return length > maxLength && length > 0 ? v / length * maxLength : v;
}

template <class V>
V Stepped(V from, V to, float maxStep) {
  const float distance = glm::distance(from, to);
  return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

// Solves a critically damped spring exactly for the step, so that the frame rate hardly changes
// the path. When no time passes it returns `from` and leaves the velocity alone.
template <class V>
V Damped(V from, V to, V& velocity, float smoothTime, float dt, float maxSpeed) {
  if (dt <= 0) return from;
  smoothTime = std::max(smoothTime, 1e-4f);
  const float frequency = 2 / smoothTime;
  const float decay = std::exp(-frequency * dt);
  // From far away it heads for a nearer point, `maxSpeed * smoothTime` off, which limits the
  // speed.
  const V offset = Limited(from - to, maxSpeed * smoothTime);
  const V drift = (velocity + frequency * offset) * dt;
  const V next = from - offset + (offset + drift) * decay;
  velocity = (velocity - frequency * drift) * decay;
  // A positive product means that `next` has gone past `to`, so it stops there.
  if (glm::dot(to - from, next - to) <= 0) return next;
  velocity = V(0);
  return to;
}

/// Unlike `Repeat`, never rounds up to 360.
float WrapDegrees(float degrees) {
  const float wrapped = Repeat(degrees, 360);
  return wrapped < 360 ? wrapped : 0;
}

}  // namespace

int TruncateToInt(float v) {
  // 2^31 is exact as a float, while the largest int is not. Casting a value outside int's range is
  // undefined.
  constexpr float limit = 2147483648.f;
  if (std::isnan(v)) return 0;
  return v >= limit ? std::numeric_limits<int>::max() : static_cast<int>(std::max(v, -limit));
}

// The tolerance is relative, so 0 and 1e-10 differ while 1000000 and 1000000.5 don't.
bool Approximately(float a, float b) {
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

// Repeat(-1, 5) gives 4. Rounding can bring a tiny negative `t` to `length` itself.
float Repeat(float t, float length) { return length > 0 ? Clamp(t - std::floor(t / length) * length, 0, length) : 0; }

// PingPong(7, 5) turns back at 5 and gives 3.
float PingPong(float t, float length) { return length - std::abs(Repeat(t, 2 * length) - length); }

// Takes the short way round, above -180 and up to 180: from 350 to 10 is 20, and back is -20.
float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowardsAngle(float from, float to, float maxStep) {
  const float turn = DeltaAngle(from, to);
  // The last step lands on `to` itself, not on an equal angle some turns off.
  return std::abs(turn) <= maxStep ? to : from + Sign(turn) * maxStep;
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) { return Stepped(from, to, maxStep); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) { return Stepped(from, to, maxStep); }

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float dt, float maxSpeed) {
  return Damped(from, to, velocity, smoothTime, dt, maxSpeed);
}
Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float dt, float maxSpeed) {
  return Damped(from, to, velocity, smoothTime, dt, maxSpeed);
}
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float dt, float maxSpeed) {
  return Damped(from, to, velocity, smoothTime, dt, maxSpeed);
}
float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float dt, float maxSpeed) {
  // From 350 to 10 it aims at 370, so the result isn't wrapped.
  return Damped(from, from + DeltaAngle(from, to), velocity, smoothTime, dt, maxSpeed);
}

float Perlin(float x, float y) { return 0.5f + 0.5f * glm::perlin(Vec2(x, y)); }

Vec2 Normalized(Vec2 v) { return NormalizedOrZero(v); }
Vec3 Normalized(Vec3 v) { return NormalizedOrZero(v); }
Vec2 ClampLength(Vec2 v, float maxLength) { return Limited(v, maxLength); }
Vec3 ClampLength(Vec3 v, float maxLength) { return Limited(v, maxLength); }

Vec2 Rotated(Vec2 v, float degrees) {
  const float cosine = std::cos(degrees * degToRad);
  const float sine = std::sin(degrees * degToRad);
  return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

float Angle(Vec2 a, Vec2 b) { return Angle(WithZ(a), WithZ(b)); }

float Angle(Vec3 a, Vec3 b) {
  if (SqrLength(a) * SqrLength(b) < 1e-30f) return 0;
  // This needs no unit vectors and stays precise near 0 and 180, where an arc cosine doesn't.
  return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * radToDeg;
}

float SignedAngle(Vec2 from, Vec2 to) { return Angle(from, to) * Sign(Cross(from, to)); }

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? noRotation : glm::angleAxis(degrees * degToRad, unit);
}

Quat FromEuler(Vec3 degrees) {
  if (degrees.x == 0 && degrees.y == 0) return AboutZ(degrees.z);
  // Read from the right: z turns first, then x, then y. ToEuler takes the angles apart in the same
  // order.
  return AngleAxis(degrees.y, up) * AngleAxis(degrees.x, right) * AboutZ(degrees.z);
}

Vec3 ToEuler(Quat rotation) {
  if (rotation.x == 0 && rotation.y == 0) return {0, 0, WrapDegrees(2 * std::atan2(rotation.z, rotation.w) * radToDeg)};
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // Rounding can take the sine just past 1, where asin gives NaN.
  const float sineOfX = Clamp(-m[2][1], -1, 1);
  Vec3 radians(std::asin(sineOfX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
  // Looking straight up or down, y and z turn about the same axis.
  if (std::abs(sineOfX) > 0.999999f) radians = {radians.x, std::atan2(-m[0][2], m[0][0]), 0};
  const Vec3 degrees = radians * radToDeg;
  return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  Vec3 axis = glm::cross(Normalized(from), Normalized(to));
  // Parallel directions leave no axis. For the same direction the angle is 0 and the axis doesn't
  // matter; for opposite ones it must be perpendicular to `from`.
  if (glm::length(axis) <= shortestDirection) {
    // Opposite directions in the plane turn about z, so that flat things stay face on.
    axis = from.z == 0 ? forward : glm::cross(Normalized(from), right);
  }
  return AngleAxis(Angle(from, to), axis);
}

Quat LookRotation(Vec3 direction, Vec3 upward) {
  const Vec3 z = Normalized(direction);
  const Vec3 x = Normalized(glm::cross(upward, z));
  // Here `upward` lies along the direction, or one of them is zero.
  if (x == Vec3(0)) return FromToRotation(forward, z);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float Angle(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // A quaternion and its negative are the same turn; the absolute value picks the angle of at most
  // 180.
  return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * radToDeg;
}

Quat Lerp(const Quat& a, const Quat& b, float t) {
  t = Clamp01(t);
  // The sign flips `b` where that makes the turn go the short way.
  return glm::normalize(a * (1 - t) + b * (t * Sign(glm::dot(a, b))));
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  // Returning `to` first also keeps a zero angle out of the division, for any `maxDegrees` from 0
  // up.
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace engine

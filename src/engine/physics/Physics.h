#pragma once

#include <span>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RayHit.h"

/// Queries see triggers too, and every write to a transform so far.
/// Casts skip the colliders that contain their origin; one of zero length, or that isn't finite, hits nothing.
namespace engine::Physics {

inline constexpr Vec2 gravity{0, -36};

/// The nearest hit. `distance` may be `infinity`.
RayHit Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers = LayerMask::All());
RayHit Linecast(Vec2 from, Vec2 to, LayerMask layers = LayerMask::All());
/// One hit for each collider, nearest first.
std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layers = LayerMask::All());
std::vector<RayHit> LinecastAll(Vec2 from, Vec2 to, LayerMask layers = LayerMask::All());
/// These write the nearest hits that fit, leave the rest of the buffer as it was, and return how many they wrote.
int Raycast(Vec2 origin, Vec2 direction, std::span<RayHit> buffer, float distance, LayerMask layers = LayerMask::All());
int Linecast(Vec2 from, Vec2 to, std::span<RayHit> buffer, LayerMask layers = LayerMask::All());

/// In the order the colliders were made.
std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask layers = LayerMask::All());
std::vector<Collider*> OverlapBox(Vec2 center, Vec2 size, float angle = 0, LayerMask layers = LayerMask::All());
std::vector<Collider*> OverlapPoint(Vec2 point, LayerMask layers = LayerMask::All());

/// Lets two colliders pass through each other, or meet again. Triggers obey it too.
void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
/// From the matrix in layers.yaml.
bool LayersMeet(int a, int b);
void SetLayersMeet(int a, int b, bool meet);

}  // namespace engine::Physics

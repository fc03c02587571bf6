#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scenes.h"

namespace engine {
class Camera;
}

namespace VeskHelpers {

/// The camera that was the main one when first asked for, until it is destroyed. Null if there is none.
engine::Camera* mainCam();

/// Where the centre of a box of that size must be for the box to stay inside `Parent`.
engine::Vec2 ClampRectInRect(engine::Vec2 position, engine::Vec2 size, const engine::Rect& Parent);
float ClampRectInRect_X(float position, float size, const engine::Rect& Parent);
float ClampRectInRect_Y(float position, float size, const engine::Rect& Parent);
inline float ClampRectInRect_X(float position, engine::Vec2 size, const engine::Rect& Parent) {
  return ClampRectInRect_X(position, size.x, Parent);
}
inline float ClampRectInRect_Y(float position, engine::Vec2 size, const engine::Rect& Parent) {
  return ClampRectInRect_Y(position, size.y, Parent);
}

constexpr bool IsInLayerMask(int layer, engine::LayerMask layermask) { return layermask.Has(layer); }
/// `LookDirection` is negative for left. A target up to `tolerance` behind still counts.
bool IsInFront(float NPCPositionX, float TargetPositionX, int LookDirection, float tolerance);

/// Never negative. It comes from the run's generator and not from the date, so that a run can be replayed.
int GetRandomID();
/// The digits of `a`, then those of `b`, wrapping at 32 bits.
int Concat(int a, int b);

template <class T>
void Swap(std::vector<T>& list, size_t i, size_t j) {
  std::iter_swap(list.begin() + i, list.begin() + j);
}
template <class T>
void Shuffle(std::vector<T>& list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) Swap(list, i, engine::Random().Range(i, count));
}

/// In every loaded scene, active or not.
template <class T>
std::vector<T*> FindObjectsOfTypeAll() {
  return engine::Scenes::FindAll<T>(engine::Inactive::Include);
}
/// A new child stands at the world's origin.
engine::Object& FindOrCreate(engine::Transform& parent, std::string_view name);
/// They are out of the tree and inactive at once, and gone at the end of the frame.
void DestroyChildren(engine::Transform& transform);

}  // namespace VeskHelpers

#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
}

namespace RectExtension {

inline engine::Rect Encapsulate(engine::Rect rect, const engine::Rect& otherRect) {
  rect.Include(otherRect);
  return rect;
}
inline engine::Rect Encapsulate(const engine::Rect& rect, const engine::Bounds& bounds) {
  return Encapsulate(rect, bounds.rect());
}

}  // namespace RectExtension

namespace BoundsExtension {

inline engine::Rect GetRect(const engine::Bounds& bounds) { return bounds.rect(); }

}  // namespace BoundsExtension

namespace Physics2DExtensions {

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

/// Applies the continuous force that has that effect over one physics step.
void AddForce(engine::Body& body, engine::Vec2 force, ForceMode mode = ForceMode::Force);
inline void AddForce(engine::Body& body, float x, float y, ForceMode mode = ForceMode::Force) {
  AddForce(body, {x, y}, mode);
}

}  // namespace Physics2DExtensions

namespace Collider2DExtension {

/// Whether it is a player's body, which the scene's registry then remembers as the last who asked.
bool IsBobo(engine::Collider& collider);

}  // namespace Collider2DExtension

namespace MethodExtensionForTransform {

template <class T>
T& GetOrAddComponent(engine::Object& object) {
  T* found = object.Get<T>();
  return found ? *found : object.Add<T>();
}

}  // namespace MethodExtensionForTransform

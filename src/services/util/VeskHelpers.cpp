/*
 * Helpers for finding the main camera, keeping boxes inside a rectangle, making ids and tending
 * the object tree. They share no state; only the camera lookup remembers its result between calls.
 */
#include "services/util/VeskHelpers.h"

#include "engine/render/Camera.h"

namespace VeskHelpers {

engine::Camera* mainCam() {
  static engine::Ref<engine::Camera> cached;
  // Looked up again only while the reference is empty, so a later change of main camera goes
  // unnoticed as long as the cached one lives.
  if (!cached) cached = engine::Camera::main();
  return cached.get();
}

engine::Vec2 ClampRectInRect(engine::Vec2 position, engine::Vec2 size, const engine::Rect& Parent) {
  return {ClampRectInRect_X(position.x, size, Parent), ClampRectInRect_Y(position.y, size, Parent)};
}

float ClampRectInRect_X(float position, float size, const engine::Rect& Parent) {
  // The limits move in by half the size: a box 2 wide between 0 and 10 keeps its centre between 1
  // and 9.
  return engine::Clamp(position, Parent.min.x + size / 2, Parent.max.x - size / 2);
}

float ClampRectInRect_Y(float position, float size, const engine::Rect& Parent) {
  return engine::Clamp(position, Parent.min.y + size / 2, Parent.max.y - size / 2);
}

bool IsInFront(float NPCPositionX, float TargetPositionX, int LookDirection, float tolerance) {
  // A direction of 0 counts as right. Facing right at 5 with a tolerance of 1, a target at 4.5 is
  // in front and one at 4 is not.
  return LookDirection < 0 ? TargetPositionX < NPCPositionX + tolerance : TargetPositionX > NPCPositionX - tolerance;
}

int GetRandomID() { return engine::Random().Range(1, std::numeric_limits<int>::max()); }

int Concat(int a, int b) {
  // Unsigned, because signed overflow would be undefined.
  auto shifted = static_cast<uint32_t>(a);
  for (int64_t power = 1; power < b; power *= 10) shifted *= 10;
  return static_cast<int>(shifted + static_cast<uint32_t>(b));
}

engine::Object& FindOrCreate(engine::Transform& parent, std::string_view name) {
  if (engine::Transform* found = parent.Find(name)) return found->object();
  engine::Object& created = engine::Object::Create(std::string(name));
  created.transform().SetParent(&parent);
  return created;
}

void DestroyChildren(engine::Transform& transform) {
  // Walks a copy, since detaching a child changes the parent's own list.
  for (engine::Transform* child : std::vector(transform.children())) {
    child->object().SetActive(false);
    child->SetParent(nullptr);
    child->object().Destroy();
  }
}

}  // namespace VeskHelpers

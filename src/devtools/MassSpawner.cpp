/*
 * Spawns a prefab at the pointer on a left click and remembers each one, so that a middle click
 * can destroy them together.
 */
#include "devtools/MassSpawner.h"

#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "services/util/VeskHelpers.h"

void MassSpawner::Describe(engine::Type<MassSpawner>& type) {
  type.DevelopmentOnly();

  type.Required("prefab", &MassSpawner::prefab).Shorthand("prefab");
}
ENGINE_COMPONENT(MassSpawner);

void MassSpawner::OnUpdate() {
  const engine::Pointer& pointer = engine::Input::pointer();
  if (pointer.Down(engine::PointerButton::Left)) Spawn(pointer.position);
  if (pointer.Down(engine::PointerButton::Middle)) Clear();
}

void MassSpawner::Spawn(engine::Vec2 viewportPoint) {
  const engine::Camera* camera = VeskHelpers::mainCam();
  // Without a main camera the click does nothing.
  if (!camera) return;
  const engine::Vec2 place = camera->ViewportToWorld(engine::WithZ(viewportPoint));
  spawned_.push_back(&engine::Instantiate(prefab, {.position = engine::WithZ(place)}));
}

void MassSpawner::Clear() {
  // The list is emptied before the first Destroy, so it never holds objects that are being
  // cleared.
  for (const auto& object : std::exchange(spawned_, {})) {
    // An object may be gone already by other means.
    if (object) object->Destroy();
  }
}

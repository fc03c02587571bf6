/*
 * Copies a component's position and Euler angles into described fields and sets them back. The
 * names given to Saved are the keys in stored saves, so changing one loses that field from older
 * saves.
 */
#include "core/persistence/PersistentTransform.h"

#include "engine/content/Type.h"

using namespace engine;

void PersistentTransform::Describe(Type<PersistentTransform>& type) {
  type.Saved("Position", &PersistentTransform::Position).Saved("Rotation", &PersistentTransform::Rotation);
}
PERSISTENT_STATE(PersistentTransform);

void PersistentTransform::Capture(const Component& obj) {
  Position = obj.transform().position();
  Rotation = obj.transform().euler();
}

void PersistentTransform::Apply(Component& obj) const {
  obj.transform().SetPosition(Position);
  obj.transform().SetEuler(Rotation);
}

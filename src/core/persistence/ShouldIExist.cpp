/*
 * Moves an object's existence flag between the live component and its saved state. Capture copies
 * the flag out, and Apply puts it back and makes the object's active state match.
 */
#include "core/persistence/ShouldIExist.h"

#include "core/persistence/ObjectManager.h"
#include "engine/content/Type.h"

using namespace engine;

void PersistentExistence::Describe(Type<PersistentExistence>& type) {
  type.Saved("IDoExist", &PersistentExistence::IDoExist);
}
PERSISTENT_STATE(PersistentExistence);

void PersistentExistence::Capture(const ShouldIExist& obj) { IDoExist = obj.IDoExist; }

void PersistentExistence::Apply(ShouldIExist& obj) const {
  obj.IDoExist = IDoExist;
  // SetExists changes just the flag; the object itself is switched here.
  obj.object().SetActive(IDoExist);
}

void ShouldIExist::Describe(Type<ShouldIExist>& type) {
  type.Field("IDoExist", &ShouldIExist::IDoExist).Action("SetExists", &ShouldIExist::SetExists);
}
ENGINE_COMPONENT(ShouldIExist);

// ObjectManager::S must be set before this runs.
void ShouldIExist::OnCreate() { ObjectManager::S->Register(this); }

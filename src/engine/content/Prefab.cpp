/*
 * Makes object trees during play, from a prefab or from a live tree. Both ways end in
 * PlaceAndCreate, which places the root and runs setUp before Lifecycle creates the tree. Clone
 * works in two passes that share a map from original ids to copied ones.
 */
#include "engine/content/Prefab.h"

#include <map>

#include "engine/content/Codec.h"
#include "engine/content/Content.h"
#include "engine/content/ContentStore.h"
#include "engine/content/TreeBuilder.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

using CopyIds = std::map<EntityId, EntityId>;

Object& PlaceAndCreate(Object& root, const Placement& placement) {
  if (placement.position) root.transform().SetPosition(*placement.position);
  if (placement.rotation) root.transform().SetRotation(*placement.rotation);
  if (placement.setUp) placement.setUp(root);
  // The subtree is listed only now, so it includes what setUp added below the root.
  System::Get<Lifecycle>().CreateDuringPlay(root.Subtree());
  return root;
}

Object& CopyObject(const Object& original, Transform* parent, CopyIds& ids) {
  Object& copy = Object::Create(original.name(), parent);
  copy.transform().SetLocalPosition(original.transform().localPosition());
  copy.transform().SetLocalRotation(original.transform().localRotation());
  copy.transform().SetLocalScale(original.transform().localScale());
  copy.SetLayer(original.layer());
  copy.SetTag(original.tag());
  copy.SetActive(original.activeSelf());
  ids[original.entityId()] = copy.entityId();
  // Clone finds the parent of each further copy through this transform id.
  ids[original.transform().entityId()] = copy.transform().entityId();
  for (const Component* component : original.components()) {
    Component& twin = Lifecycle::Attach(copy, component->typeInfo());
    twin.SetEnabled(component->enabled());
    ids[component->entityId()] = twin.entityId();
  }
  return copy;
}

}  // namespace

Object& Instantiate(const Prefab& prefab, const Placement& placement) {
  const int reportsBefore = System::Get<ContentStore>().reportCount;
  TreeBuilder builder(placement.parent ? placement.parent->object().scene() : Scenes::active());
  Object* root = builder.BuildPrefab(prefab.name, placement.parent);
  if (!root) Fail("there is no prefab '{}'", prefab.name);
  builder.Link();
  if (System::Get<ContentStore>().reportCount != reportsBefore) {
    // Destroyed before either throw below, so that no faulty tree stays in the scene.
    root->Destroy();
    Content::RefuseIfBroken();
    Fail("the prefab '{}' has errors", prefab.name);
  }
  return PlaceAndCreate(*root, placement);
}

Object& Clone(const Object& original, const Placement& placement) {
  CopyIds ids;
  // An id from outside the tree maps to itself, so the copy keeps its links to other objects.
  const Counterpart counterpart = [&ids](EntityId id) { return ids.contains(id) ? ids.at(id) : id; };
  // Listed first, since the copy may go under the original.
  const std::vector<Object*> originals = original.Subtree();
  Object& root = CopyObject(original, placement.parent, ids);
  // The root is already copied. The rest relies on parents being listed before their children, as
  // `at` throws for a parent not yet copied.
  for (const Object* object : std::span(originals).subspan(1)) {
    const EntityId parent = ids.at(object->transform().parent()->entityId());
    CopyObject(*object, Ref<Transform>::FromId(parent).get(), ids);
  }
  // Fields wait for this second pass because one may refer to a component later in the tree, whose
  // copy has no id until the first pass ends.
  for (const Object* object : originals) {
    for (const Component* component : object->components()) {
      // Casting to void* gives the address of the whole component, wherever its Component base
      // lies within it.
      detail::CopyFields(component->typeInfo(), dynamic_cast<void*>(ids.at(component->entityId()).Find()),
                         dynamic_cast<const void*>(component), counterpart);
    }
  }
  return PlaceAndCreate(root, placement);
}

}  // namespace engine

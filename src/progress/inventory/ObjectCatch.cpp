/*
 * Lets the player collect objects lying in the world and remembers which are gone. A pickup
 * registers with ObjectManager when created and enters the inventory's ObjectsInScene on start. A
 * touch hides it and either takes a unit away or runs the card, which stores the unit; only then
 * does it count as collected. The saved state copies name, kind, position and that flag, and
 * either applies them to an existing pickup or builds a new one through Setup.
 */
#include "progress/inventory/ObjectCatch.h"

#include "characters/Bobo.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/persistence/ObjectManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/Inventory_Object.h"
#include "progress/inventory/Pickup.h"
#include "services/util/Extensions.h"
#include "services/util/Layers.h"

using namespace engine;

void PersistentObjectCatch::Describe(Type<PersistentObjectCatch>& type) {
  type.Saved("ObjectName", &PersistentObjectCatch::ObjectName)
      .Saved("UniqueObjectID", &PersistentObjectCatch::UniqueObjectID)
      .Saved("Position", &PersistentObjectCatch::Position)
      .Saved("Collected", &PersistentObjectCatch::Collected);
}
PERSISTENT_STATE(PersistentObjectCatch);

void PersistentObjectCatch::Capture(const ObjectCatch& pickup) {
  ObjectName = pickup.worldName();
  UniqueObjectID = pickup.obj->UniqueID;
  Position = pickup.transform().position();
  Collected = pickup.Collected;
}

// A collected pickup is switched off, but one that isn't collected is not switched on here.
void PersistentObjectCatch::Apply(ObjectCatch& pickup) const {
  pickup.transform().SetPosition(Position);
  pickup.Collected = Collected;
  if (Collected) pickup.object().SetActive(false);
}

IPersistentObject* PersistentObjectCatch::New() const {
  // A collected pickup has nothing to bring back, and without the inventory there is no ObjectDico
  // to turn the saved id into an asset.
  if (Collected || !InventoryManager::S) return nullptr;
  const auto kind = InventoryManager::S->ObjectDico.find(UniqueObjectID);
  if (kind == InventoryManager::S->ObjectDico.end()) {
    Log::Error("The saved pickup {} is of the unknown object {}.", ObjectName, UniqueObjectID);
    return nullptr;
  }
  // It registers under its name as soon as it is created.
  Object& object = Object::Create(ObjectName);
  object.transform().SetPosition(Position);
  // Setup is handed to Add instead of being called on the result, because OnCreate already reads
  // objTransform and obj.
  return &object.Add<ObjectCatch>([&](ObjectCatch& pickup) { pickup.Setup(ObjectName, kind->second); });
}

std::string PersistentObjectCatch::ToString() const {
  return fmt::format("[Position]  => {}\n[Collected] => {}", Persistence::ToString(Position),
                     Collected ? "True" : "False");
}

void ObjectCatch::Describe(Type<ObjectCatch>& type) {
  type.Required("obj", &ObjectCatch::obj)
      .Required("objTransform", &ObjectCatch::objTransform)
      .Field("collido", &ObjectCatch::collido)
      .Field("rendo", &ObjectCatch::rendo)
      .Field("ToRemove", &ObjectCatch::ToRemove)
      .Field("shouldHover", &ObjectCatch::shouldHover)
      .Field("hoverSpeed", &ObjectCatch::hoverSpeed)
      .Field("hoverOffset", &ObjectCatch::hoverOffset)
      .Field("Listener", &ObjectCatch::Listener);
}
ENGINE_COMPONENT(ObjectCatch);

// Fills in what the scene left unset. The renderer is looked up on objTransform's object, not on
// this one, and a mesh it already has is kept.
void ObjectCatch::OnCreate() {
  if (!collido) collido = object().Get<Collider>();
  if (!rendo) rendo = objTransform->object().Get<MeshRenderer>();
  if (!rendo->mesh) obj->ShowIn(*rendo);
  ObjectManager::S->Register(this);
}

// If two pickups share a name, emplace keeps the first and leaves the second out of the map.
void ObjectCatch::OnStart() { InventoryManager::S->ObjectsInScene.emplace(worldName(), this); }

// Can be used on an object that already has some of the parts: a child called "Mesh", the renderer
// and the trigger are reused when present and created otherwise.
void ObjectCatch::Setup(const std::string& Name, const AssetPtr<Inventory_Object>& io) {
  object().SetName(Name);
  object().SetLayer(Layers::Integer::Ignore_Raycast);
  obj = io;
  Object* holder = object().Find("Mesh");
  objTransform = &(holder ? *holder : Object::Create("Mesh", &transform())).transform();
  objTransform->SetLocalPosition(Vec3(0));
  rendo = &MethodExtensionForTransform::GetOrAddComponent<MeshRenderer>(objTransform->object());
  obj->ShowIn(*rendo);
  CircleCollider& trigger = MethodExtensionForTransform::GetOrAddComponent<CircleCollider>(object());
  trigger.SetTrigger(true);
  // The radius comes from the renderer's bounds, so ShowIn has to give it the mesh first.
  trigger.SetRadius(rendo->bounds().extents().x);
  collido = &trigger;
}

void ObjectCatch::OnUpdate() {
  if (shouldHover && rendo->isVisible()) Pickup::Hover(*objTransform, hoverSpeed, hoverOffset);
}

void ObjectCatch::OnTriggerEnter(Collider& other) {
  // A touch while a menu is open is dropped, not kept for later.
  if (Collected || !collido->enabled() || !LevelSpecific::S->IsBobo(&other) || GameManager::OpenedMenu != 0) return;
  // Collected stays false until the card is over, so it's the disabled collider that stops a
  // second touch from starting another card meanwhile.
  collido->SetEnabled(false);
  rendo->SetEnabled(false);
  if (ToRemove) {
    InventoryManager::S->Object_Remove(obj);
  } else {
    StartSequence(_CatchObject(LevelSpecific::S->lastAskedBobo));
  }
}

Sequence ObjectCatch::_CatchObject(Ref<Bobo> bobo) {
  // Returns once the player has the controls back. The unit was stored when the card was
  // dismissed, so the inventory has it before Collected turns true.
  co_await Pickup::_HoldFor(bobo, InventoryManager::S->_AddObjectWithAnimation(obj, worldName()));
  Collected = true;  // Before the listeners, one of which may save.
  Listener.Raise();
}

/*
 * Tries out three ways to save a component: by its pose, by chosen fields and by a state with its
 * own capture and apply. SerializationTest hands listed objects to the ObjectManager when it is
 * created.
 */
#include "devtools/SavingProbes.h"

#include "core/persistence/ObjectManager.h"
#include "engine/content/Type.h"

using namespace engine;

void SerializationTest::Describe(Type<SerializationTest>& type) {
  type.DevelopmentOnly();
  type.Field("objects", &SerializationTest::objects);
}
ENGINE_COMPONENT(SerializationTest);

void SerializationTest::OnCreate() {
  for (const Ref<IPersistentObject> saved : objects) ObjectManager::S->Register(&*saved);
}

ENGINE_COMPONENT(ObjectTest);

void ObjectTestProperty::Describe(Type<ObjectTestProperty>& type) {
  type.DevelopmentOnly();

  type.Saved("a", &ObjectTestProperty::a)
      .Saved("b", &ObjectTestProperty::b)
      .Saved("d", &ObjectTestProperty::d)
      .Field("e", &ObjectTestProperty::e);
}
ENGINE_COMPONENT(ObjectTestProperty);

// Position is the whole state, so applying it leaves rotation and scale alone.
void ObjecTestState::Describe(Type<ObjecTestState>& type) { type.Saved("Position", &ObjecTestState::Position); }
PERSISTENT_STATE(ObjecTestState);

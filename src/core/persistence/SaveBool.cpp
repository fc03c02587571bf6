/*
 * Reads and writes one boolean of DataManager under the asset's ID, and lets a component choose a
 * single event from a list of such checks when it is created.
 */
#include "core/persistence/SaveBool.h"

#include "core/persistence/DataManager.h"
#include "engine/content/Type.h"

using namespace engine;

void SaveBool::Describe(Type<SaveBool>& type) {
  type.Required("ID", &SaveBool::ID).Field("DefaultValue", &SaveBool::DefaultValue);
}
ENGINE_ASSET(SaveBool);

bool SaveBool::Get() const { return DataManager::S ? DataManager::Get(ID, DefaultValue) : DefaultValue; }

void SaveBool::Set(bool newValue) const {
  if (DataManager::S) DataManager::Set(ID, newValue);
}

void SaveBool_StateManager::CheckState::Describe(Type<CheckState>& type) {
  type.Required("saveBool", &CheckState::saveBool)
      .Field("toCheck", &CheckState::toCheck)
      .Field("Event", &CheckState::Event);
}

void SaveBool_StateManager::Describe(Type<SaveBool_StateManager>& type) {
  type.Field("CheckBlock", &SaveBool_StateManager::CheckBlock)
      .Field("DefaultInitializationEvent", &SaveBool_StateManager::DefaultInitializationEvent);
}
ENGINE_COMPONENT(SaveBool_StateManager);

void SaveBool_StateManager::OnCreate() {
  // The order of CheckBlock is the priority: if the first two checks both match, only the first
  // one's event is raised and LaunchedEvent becomes 0.
  const auto match =
      std::ranges::find_if(CheckBlock, [](const CheckState& check) { return check.saveBool->Get() == check.toCheck; });
  if (match == CheckBlock.end()) return DefaultInitializationEvent.Raise();
  match->Event.Raise();
  // Set after the event is raised, so a listener still reads the old value. It stays as it was
  // when the default event is used.
  LaunchedEvent = static_cast<int>(match - CheckBlock.begin());
}

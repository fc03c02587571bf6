/*
 * Takes snapshots of slots as the raw texts stored in the prefs, and plays them back. A restore
 * writes the texts under their old keys and then opens the slot, which reads them like any other
 * save.
 */
#include "core/persistence/SlotSaver.h"

#include "core/persistence/CustomPlayerPrefs.h"
#include "core/persistence/Slot.h"
#include "engine/content/Type.h"

using namespace engine;

void File::Describe(Type<File>& type) { type.Required("Path", &File::Path).Field("Content", &File::Content); }

File File::GetFromPlayerPrefs(const std::string& filePath) {
  return {filePath, CustomPlayerPrefs::GetString(filePath)};
}

void File::RestorePlayerPrefs() const { CustomPlayerPrefs::SetString(Path, Content); }

void SerializableSlot::Describe(Type<SerializableSlot>& type) {
  type.Required("SlotName", &SerializableSlot::SlotName)
      .Required("SlotFile", &SerializableSlot::SlotFile)
      .Field("Files", &SerializableSlot::Files);
}

// The list of keys comes from the object in memory but the contents come from the prefs, so save
// the slot first if the snapshot is to have its latest values.
SerializableSlot SerializableSlot::From(const Slot& slot) {
  SerializableSlot snapshot{slot.SlotName, File::GetFromPlayerPrefs(slot.GetSlotFileName())};
  for (const std::string& key : slot.FilePaths) snapshot.Files.push_back(File::GetFromPlayerPrefs(key));
  return snapshot;
}

std::unique_ptr<Slot> SerializableSlot::ToSlot() const {
  // The entries must be back before the Slot is constructed, since its constructor loads the
  // record. Constructing it also lists the name in the settings.
  SlotFile.RestorePlayerPrefs();
  for (const File& file : Files) file.RestorePlayerPrefs();
  return std::make_unique<Slot>(SlotName);
}

void SlotSaver::Describe(Type<SlotSaver>& type) { type.Field("Slots", &SlotSaver::Slots); }
ENGINE_ASSET(SlotSaver);

void SlotInitialiser::Describe(Type<SlotInitialiser>& type) { type.Field("FirstSlot", &SlotInitialiser::FirstSlot); }
ENGINE_COMPONENT(SlotInitialiser);

void SlotInitialiser::Restore(const SlotSaver& slotSaver) {
  // The returned slot is dropped at once; the restored entries and the listed name are what count.
  for (const SerializableSlot& snapshot : slotSaver.Slots) snapshot.ToSlot();
}

// Entries already stored under the same keys are overwritten at each start.
void SlotInitialiser::OnStart() {
  if (FirstSlot) Restore(*FirstSlot);
}

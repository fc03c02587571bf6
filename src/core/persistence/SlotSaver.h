#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

class Slot;

/// One entry of the prefs.
struct File {
  static void Describe(engine::Type<File>& type);
  static File GetFromPlayerPrefs(const std::string& filePath);
  void RestorePlayerPrefs() const;

  std::string Path;
  std::string Content;
};

/// Everything that is stored of a slot.
struct SerializableSlot {
  static void Describe(engine::Type<SerializableSlot>& type);
  static SerializableSlot From(const Slot& slot);
  /// Writes it all back into the prefs, and opens the slot.
  std::unique_ptr<Slot> ToSlot() const;

  std::string SlotName;
  File SlotFile;
  std::vector<File> Files;
};

/// Snapshots of slots, as content.
class SlotSaver : public engine::Asset {
 public:
  static void Describe(engine::Type<SlotSaver>& type);
  const SerializableSlot& Add(const Slot& slot) { return Slots.emplace_back(SerializableSlot::From(slot)); }

  std::vector<SerializableSlot> Slots;
};

/// Seeds the prefs with snapshots when the scene starts.
class SlotInitialiser : public engine::Component {
 public:
  static void Describe(engine::Type<SlotInitialiser>& type);
  static void Restore(const SlotSaver& slotSaver);

  engine::AssetPtr<SlotSaver> FirstSlot;

 private:
  void OnStart() override;
};

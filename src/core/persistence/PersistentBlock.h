#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/persistence/PersistentState.h"

/// A set of saved objects whose states are stored together, as one entry of `CustomPlayerPrefs`.
class PersistentBlock {
 public:
  using States = std::map<std::string, std::unique_ptr<PersistentState>>;

  PersistentBlock() = default;
  explicit PersistentBlock(std::string fileName) : FileName(std::move(fileName)) {}

  /// The object must last as long as the block. A second one of the same id is logged and refused.
  bool Register(IPersistentObject* obj);
  IPersistentObject* GetPersistentObject(const std::string& id) const;

  /// Drops the stored states of ids that nobody registered. On failure the stored text stays as it was.
  bool Save() const;
  /// False if nothing is stored, or if it doesn't decode; the text is then kept under another key.
  bool Load();

  void Debug_Print() const;
  /// Nothing if nothing is stored. Throws if it doesn't decode.
  static std::optional<std::string> Debug_Print(const std::string& filePath);
  /// True for a stored text that loads, or an empty one.
  static bool Decodes(const std::string& text);
  /// Empty if nothing is stored or it doesn't decode.
  static States Enumerate(const std::string& filePath);

  std::string FileName;  ///< Its key in the prefs.

 private:
  std::map<std::string, IPersistentObject*> PersistentObjects;
};

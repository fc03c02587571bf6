/*
 * Turns the registered objects into one stored text and back. Save asks each object for its state
 * and packs the states into a map by id; Load decodes such a map and hands each state to the
 * object registered under its id. Objects should therefore register before Load, since a state
 * that finds no object is only offered its own New.
 */
#include "core/persistence/PersistentBlock.h"

#include "core/persistence/CustomPlayerPrefs.h"
#include "core/persistence/Serialization.h"
#include "engine/base/Hash.h"

using namespace engine;

namespace {

// All or nothing: a single item that can't be unpacked rejects the whole text, so Load never
// applies half a block. The id comes from the map's key, because a packed state holds just its
// class name and described fields.
std::optional<PersistentBlock::States> Decode(const std::string& text) {
  const std::optional<Value> value = Serialization::Deserialize(text);
  const Value::Map* packed = value ? value->If<Value::Map>() : nullptr;
  if (!packed) return std::nullopt;
  PersistentBlock::States states;
  for (const auto& [id, item] : *packed) {
    std::unique_ptr<PersistentState> state = PersistentStates::Unpack(item);
    if (!state) return std::nullopt;
    state->PersistentID = id;
    states[id] = std::move(state);
  }
  return states;
}

/// The next save overwrites the block's entry, which may be the only copy.
void KeepDamaged(const std::string& key, const std::string& text) {
  // The hash of the text is part of the key, so loading the same damaged text again reuses one
  // entry, while different text normally gets its own.
  const std::string aside = fmt::format("{}.damaged-{:08x}", key, StableHash(text));
  Log::Error("Persistent block [{}] does not decode; it is kept as [{}]", key, aside);
  CustomPlayerPrefs::SetString(aside, text);
}

std::string DebugEntry(const std::string& id, const PersistentState& state) {
  return fmt::format("'{}' =>\n\t{{ {} }}\n", id, StringFormatter::Cut(state.ToString(), 100));
}

}  // namespace

bool PersistentBlock::Register(IPersistentObject* obj) {
  // An id that is taken leaves the map unchanged, so the first object keeps its place.
  if (PersistentObjects.try_emplace(obj->PersistentID(), obj).second) return true;
  Log::Error("Persistent block [{}] already has an object '{}'", FileName, obj->PersistentID());
  return false;
}

IPersistentObject* PersistentBlock::GetPersistentObject(const std::string& id) const {
  const auto found = PersistentObjects.find(id);
  return found == PersistentObjects.end() ? nullptr : found->second;
}

bool PersistentBlock::Save() const {
  if (PersistentObjects.empty()) Log::Warning("[PersistentBlock.Save]\tPersistent block [{}] is empty!", FileName);
  Value::Map packed;
  // The state is dereferenced unchecked, so GetPersistentState must not return null. Pack throws
  // for an unregistered class, which happens before the prefs are touched.
  for (const auto& [id, object] : PersistentObjects) packed[id] = PersistentStates::Pack(*object->GetPersistentState());
  const std::optional<std::string> text = Serialization::Serialize({std::move(packed)});
  if (text) CustomPlayerPrefs::SetString(FileName, *text);
  if (!text) Log::Error("Persistent block [{}] is too large to be saved", FileName);
  // True means that the text could be made and was handed to the prefs; it says nothing of the
  // disk.
  return text.has_value();
}

bool PersistentBlock::Load() {
  const std::string text = CustomPlayerPrefs::GetString(FileName);
  if (text.empty()) return false;
  const std::optional<States> states = Decode(text);
  if (!states) {
    KeepDamaged(FileName, text);
    return false;
  }
  for (const auto& [id, state] : *states) {
    IPersistentObject* object = GetPersistentObject(id);
    // New may return null, as the base class does, and the state is then skipped. The block itself
    // neither registers nor takes ownership of what New returns here.
    if (!object) object = state->New();
    if (object) object->SetPersistentState(*state);
  }
  return true;
}

void PersistentBlock::Debug_Print() const {
  std::string text;
  for (const auto& [id, object] : PersistentObjects) text += DebugEntry(id, *object->GetPersistentState());
  Log::Info("{}", text);
}

std::optional<std::string> PersistentBlock::Debug_Print(const std::string& filePath) {
  const std::string stored = CustomPlayerPrefs::GetString(filePath);
  if (stored.empty()) return std::nullopt;
  const std::optional<States> states = Decode(stored);
  if (!states) Fail("Persistent block [{}] does not decode", filePath);
  std::string text;
  for (const auto& [id, state] : *states) text += DebugEntry(id, *state);
  return text;
}

bool PersistentBlock::Decodes(const std::string& text) { return text.empty() || Decode(text).has_value(); }

PersistentBlock::States PersistentBlock::Enumerate(const std::string& filePath) {
  return Decode(CustomPlayerPrefs::GetString(filePath)).value_or(States{});
}

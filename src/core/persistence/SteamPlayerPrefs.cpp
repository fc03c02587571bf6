/*
 * Serves the prefs from a map of texts that is read from one save file at Init and written back
 * whole by Save. Numbers are stored as text and parsed on reading, with the default for whatever
 * doesn't parse. When the file or a block in it is damaged, loading tries the previous save, and a
 * file that can't be decoded at all is set aside under another name.
 */
#include "core/persistence/SteamPlayerPrefs.h"

#include <algorithm>
#include <charconv>

#include "core/persistence/FileWebGL.h"
#include "core/persistence/PersistentBlock.h"
#include "core/persistence/Serialization.h"
#include "engine/base/Hash.h"
#include "engine/content/Saver.h"
#include "engine/platform/Store.h"
#include "services/platform/SteamManager.h"

using namespace engine;

namespace {

using Entries = std::map<std::string, std::string>;
using EntriesSaver = Saver<Entries>;

/// Takes spaces, a sign, thousands separators, the currency sign and an accountant's brackets, in any locale.
std::optional<double> ParseNumber(std::string text) {
  // "(1,234.5)" loses its comma here, becomes "-1234.5" at the brackets and is read as -1234.5.
  // Spaces go first, so that they can't hide a bracket or sign at either end.
  std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ','; });
  constexpr std::string_view currency = "¤";
  if (const size_t at = text.find(currency); at != text.npos) text.erase(at, currency.size());
  if (text.starts_with('(') && text.ends_with(')')) text = "-" + text.substr(1, text.size() - 2);
  // from_chars accepts a leading minus but no plus.
  if (text.starts_with('+')) text.erase(0, 1);
  double number = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, number);
  // The whole text has to be used up: "12abc" is no number, and neither is an empty text.
  return result.ec == std::errc{} && result.ptr == end ? std::optional(number) : std::nullopt;
}

std::optional<Entries> Decode(std::string_view text) {
  const std::optional<Value> stored = Serialization::Deserialize(text);
  Entries entries;
  return stored && EntriesSaver::Restore(entries, *stored) ? std::optional(std::move(entries)) : std::nullopt;
}

/// The blocks' keys end so; what is set aside from them, or stored beside them, doesn't.
bool IsBlock(std::string_view key) { return key.starts_with("savegame/") && key.ends_with(".dat"); }

/// The file and every block in it decode.
bool IsWhole(const std::optional<Entries>& entries) {
  // Entries that aren't blocks, such as plain numbers, are not held to the block format.
  return entries && std::ranges::all_of(*entries, [](const auto& entry) {
           return !IsBlock(entry.first) || PersistentBlock::Decodes(entry.second);
         });
}

/// A damaged save file may still have a good one from before its last save behind it.
bool FallBackToPreviousSave() {
  // The previous store is asked directly, so the file name has to be turned into its key here.
  const std::string key = FileWebGL::ReformatKey(SteamPlayerPrefs::saveFileName);
  return Store::Get().FallBack([&key](const Store& previous) { return IsWhole(Decode(previous.GetString(key))); });
}

}  // namespace

void SteamPlayerPrefs::Init() {
  if (IsInitialized) return;
  if (!SteamManager::Initialized()) {
    Log::Error("SteamManager is not initialised: falling back to the key-value store. Make sure this is expected.");
    // IsInitialized stays false on this path, so Save on this object refuses.
    return CustomPlayerPrefs::SwitchToPlayerPrefs();
  }
  LoadGameData();
  // Set even if nothing could be loaded, so that a first run can save.
  IsInitialized = true;
}

void SteamPlayerPrefs::LoadGameData() {
  if (!FileWebGL::Exists(saveFileName)) return Log::Error("{} save file does not exist", saveFileName);
  std::string text = FileWebGL::ReadAllText(saveFileName);
  std::optional<Entries> stored = Decode(text);
  // If no whole earlier save is found, a file that decoded but has a damaged block is still used,
  // which keeps its other entries.
  if (!IsWhole(stored) && FallBackToPreviousSave()) stored = Decode(text = FileWebGL::ReadAllText(saveFileName));
  if (stored) {
    saveGameData = std::move(*stored);
    return;
  }
  // The hash ties the name to the content, so a differently damaged file normally gets a name of
  // its own.
  const std::string aside = fmt::format("{}.damaged-{:08x}", saveFileName, StableHash(text));
  Log::Error("{} does not decode; it is kept as {}", saveFileName, aside);
  FileWebGL::Copy(saveFileName, aside, true);
}

bool SteamPlayerPrefs::Save() {
  // Before Init the map hasn't received the file's entries, and writing it would replace them.
  if (!IsInitialized) return false;
  const std::optional<std::string> text = Serialization::Serialize(EntriesSaver::Save(saveGameData));
  if (!text) Log::Error("{} is too large to be saved", saveFileName);
  return text && FileWebGL::WriteAllText(saveFileName, *text);
}

void SteamPlayerPrefs::DeleteAllSaveData() {
  DeleteAll();
  Save();
}

float SteamPlayerPrefs::GetFloat(const std::string& key, float defaultValue) const {
  // A missing key reads as an empty text, which doesn't parse and so gives the default.
  return static_cast<float>(ParseNumber(GetString(key, {})).value_or(defaultValue));
}

int SteamPlayerPrefs::GetInt(const std::string& key, int defaultValue) const {
  using Limits = std::numeric_limits<int>;
  const std::optional<double> number = ParseNumber(GetString(key, {}));
  // "7.5" fails the whole-number test and "3000000000" the range test, so both give the default.
  // The range is checked before the cast, which is undefined for a value that doesn't fit.
  const bool fits = number && *number == std::trunc(*number) && *number >= Limits::min() && *number <= Limits::max();
  return fits ? static_cast<int>(*number) : defaultValue;
}

std::string SteamPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) const {
  const auto entry = saveGameData.find(key);
  return entry == saveGameData.end() ? defaultValue : entry->second;
}

// Seven significant digits are kept: 0.8 is stored as "0.8", but 16777216 as "1.677722E+07", which
// reads back as 16777220.
void SteamPlayerPrefs::SetFloat(const std::string& key, float value) { SetString(key, fmt::format("{:.7G}", value)); }

void SteamPlayerPrefs::SetInt(const std::string& key, int value) { SetString(key, fmt::format("{}", value)); }

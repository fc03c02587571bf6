/*
 * Reads the entries from the save folder when the store is made, and writes them back through a
 * fresh file and two renames. Between those, getters and setters touch only `entries_`.
 * `currentIsGood_` tells whether the current file is known to be whole, and so whether the next
 * save may keep it as the previous one or has to set it aside.
 */
#include "engine/platform/Store.h"

#include <nlohmann/json.hpp>

#include "engine/base/Hash.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr size_t maxFileSize = 64 << 20;

/// The file is one JSON object, whose checksum covers the entries exactly as they are written.
std::string Wrap(std::string_view entries) {
  // `Parse` finds the entries by length alone, so the checksum is padded to eight digits.
  return fmt::format(R"({{"checksum":"{:08x}","entries":{}}})", StableHash(entries), entries);
}

/// Throws for a text that is not UTF-8.
std::string Print(const Store::Entries& entries) {
  Json json = Json::object();
  for (const auto& [key, entry] : entries) {
    json[key] = std::visit([](const auto& value) { return Json(value); }, entry);
  }
  return Wrap(json.dump());
}

std::optional<Store::Entries> Parse(std::string_view text) {
  const size_t wrapping = Wrap("").size();
  if (text.size() < wrapping) return std::nullopt;
  // The wrapping is 34 characters long, the last of them the closing brace. A text of 36 thus has
  // its entries in the 2 characters from position 33.
  const std::string_view body = text.substr(wrapping - 1, text.size() - wrapping);
  // Wrapping the entries again checks the checksum and the text around them at once.
  if (text != Wrap(body)) return std::nullopt;
  const Json json = Json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  Store::Entries entries;
  // The kind of JSON value decides the type of the entry; values of other kinds, such as lists,
  // are dropped.
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) entries[key] = value.get<std::string>();
    if (value.is_number_integer()) entries[key] = value.get<int>();
    if (value.is_number_float()) entries[key] = value.get<float>();
  }
  return entries;
}

}  // namespace

ENGINE_SYSTEM(Store);

Store::Store() : Store(Engine::current().options().saveDir) {}

Store::Store(std::string folder, std::shared_ptr<Disk> disk)
    : folder_(std::move(folder)),
      current_(folder_ + "/store.json"),
      previous_(folder_ + "/store.previous.json"),
      disk_(std::move(disk)) {
  if (folder_.empty()) return;
  currentIsGood_ = Load(current_);
  // `currentIsGood_` stays false when the previous save is used, so the next save won't replace
  // that copy.
  if (!currentIsGood_ && Load(previous_)) Log::Warning("Using the previous save, {}", previous_);
}

Store::Store(std::shared_ptr<Disk> disk, const std::string& file) : disk_(std::move(disk)) {
  currentIsGood_ = Read(file);
}

bool Store::Load(const std::string& file) {
  if (!disk_->Exists(file)) return false;
  if (Read(file)) return true;
  Log::Error("{} is damaged", file);
  SetAside(file);
  return false;
}

bool Store::Read(const std::string& file) {
  const std::optional<std::string> text = disk_->Read(file, maxFileSize);
  std::optional<Entries> entries = text ? Parse(*text) : std::nullopt;
  // Assigned only after the whole text has parsed, so a failed read leaves the entries alone.
  if (entries) entries_ = std::move(*entries);
  return entries.has_value();
}

bool Store::FallBack(const Callback<bool(const Store& previous)>& accept) {
  // Without a good current file the previous one, if any, is in use already.
  if (!currentIsGood_) return false;
  // This store reads the one file, and its `currentIsGood_` tells whether that worked.
  Store previous(disk_, previous_);
  if (!previous.currentIsGood_ || !accept(previous)) return false;
  Log::Error("{} is damaged inside; using the previous save, {}", current_, previous_);
  SetAside(current_);
  entries_ = std::move(previous.entries_);
  currentIsGood_ = false;
  return true;
}

bool Store::SetAside(const std::string& file) {
  if (!disk_->Exists(file)) return true;
  // Takes the first free number, so with 1 in use the file becomes 2 and earlier damaged saves are
  // kept.
  for (int number = 1;; ++number) {
    const std::string aside = fmt::format("{}/store.damaged-{}.json", folder_, number);
    if (disk_->Exists(aside)) continue;
    if (!disk_->Rename(file, aside)) return false;
    Log::Warning("The damaged save is kept as {}", aside);
    return true;
  }
}

bool Store::Save() {
  try {
    // `Print` throws before `Replace` is entered, so a text that can't be written leaves the files
    // untouched.
    if (Replace(Print(entries_))) return true;
    Log::Error("Could not save to {}: {}", current_, std::strerror(errno));
  } catch (const Json::exception& error) {
    Log::Error("Could not save to {}: {}", current_, error.what());
  }
  return false;
}

bool Store::Replace(std::string_view text) {
  const std::string fresh = current_ + ".new";
  // The content is synced before it gets its final name, so that the name can't outlast a power
  // cut without it.
  if (!disk_->MakeFolder(folder_) || !disk_->Write(fresh, text) || !disk_->Sync(fresh)) return false;
  // Between the two renames there is no current file, and a reader takes the previous one.
  const bool keepAsPrevious = currentIsGood_ && disk_->Exists(current_);
  // With no file yet, `SetAside` succeeds without doing anything, which lets a first save through.
  if (!(keepAsPrevious ? disk_->Rename(current_, previous_) : SetAside(current_))) return false;
  // If this rename fails the flag turns false, and the next save leaves the previous copy in
  // place.
  currentIsGood_ = disk_->Rename(fresh, current_);
  // Syncing the folder makes the renames themselves last.
  return currentIsGood_ && disk_->Sync(folder_);
}

}  // namespace engine

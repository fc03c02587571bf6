/*
 * Gives access to the game's content files by path and keeps the list of what is wrong with them.
 * `ContentStore` indexes the content folder once and sets up a `ReadAhead` that supplies text,
 * YAML or parsed assets; files handed in through the options take the place of those on disk.
 * `ReadYaml` keeps its trees in the store, while `TakeContentFile` passes a file on without
 * keeping it. On a thread that reads ahead, `palettesHere` and `heldHere` stand in for the store.
 */
#include "engine/content/Content.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <mutex>
#include <set>

#include "engine/content/ContentStore.h"
#include "engine/content/Problems.h"
#include "engine/content/ReadAhead.h"
#include "engine/content/TypeInfo.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

ContentStore& Store() { return System::Get<ContentStore>(); }

/// Set on a thread that reads ahead, which must not touch the store.
thread_local const std::map<std::string, Node, std::less<>>* palettesHere = nullptr;
thread_local Problems::Held* heldHere = nullptr;

template <class Number, class... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
  return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseHex(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  std::string digits(text.substr(1));
  // `#fa0` becomes `ffaa00` and then `ffaa00ff`, which gives 1, 0.667, 0 and an alpha of 1. Other
  // lengths fail the test for 8 digits.
  if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  if (digits.size() == 6) digits += "ff";
  const std::optional<uint32_t> bits = ParseWhole<uint32_t>(digits, 16);
  if (digits.size() != 8 || !bits) return std::nullopt;
  const auto channel = [&](int shift) { return static_cast<float>(*bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::optional<Color> FindInPalette(std::string_view name) {
  const size_t dot = name.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  // `ui.ink` is the entry `ink` in `art/palettes/ui.yaml`. The first dot divides, so an entry's
  // own name may hold more of them.
  const std::string path = fmt::format("art/palettes/{}.yaml", name.substr(0, dot));
  const Node* palette = nullptr;
  if (!palettesHere) {
    palette = Content::ReadYaml(path);
  } else if (const auto found = palettesHere->find(path); found != palettesHere->end()) {
    palette = &found->second;
  }
  const Node* entry = palette ? palette->Find(name.substr(dot + 1)) : nullptr;
  // An entry has to be a hex colour; one that names another entry is not followed.
  return entry ? ParseHex(entry->text) : std::nullopt;
}

/// The folders that the asset types' names lead into.
std::vector<FileNames::Folder> NameFolders() {
  // Sets, because several types may share a folder and extension.
  std::set<std::pair<std::string_view, std::string_view>> files, sheets;
  for (const TypeInfo* type : Types::all()) {
    if (!type->makeAsset) continue;
    files.emplace(type->folder, type->parseFile ? type->extension : ".yaml");
    if (!type->providedFrom.empty()) sheets.emplace(type->providedFrom, ".yaml");
  }
  std::vector<FileNames::Folder> folders;
  folders.reserve(files.size() + sheets.size());
  for (const auto& [folder, extension] : files) folders.push_back({folder, extension});
  for (const auto& [folder, extension] : sheets) folders.push_back({folder, extension, true});
  return folders;
}

ReadAhead::File TakeFromDisk(const std::string& path, bool asset = false) {
  ReadAhead::File file = Store().disk->Take(path, asset);
  // The caller still gets the file, though without text.
  if (!file.text) Problems::At(Content::LineOf(path, 1), "the file can't be read");
  return file;
}

}  // namespace

ENGINE_SYSTEM(ContentStore);

ContentStore::ContentStore() {
  const Engine::Options& options = Engine::current().options();
  // The empty part adds a closing slash, so that cutting off the root's length below leaves
  // `scenes/order.yaml` and not `/scenes/order.yaml`.
  const fs::path root = fs::path(options.contentDir) / "";
  std::error_code error;
  // Errors go to `error` and end the walk instead of throwing, so a missing folder shows up as the
  // missing file below.
  for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->is_regular_file(error)) files[entry->path().string().substr(root.string().size())];
  }
  if (!files.contains("scenes/order.yaml")) Fail("there is no game content in {}", options.contentDir);
  std::vector<std::string> paths;
  paths.reserve(files.size());
  for (const auto& [path, file] : files) paths.push_back(path);
  std::vector<const TypeInfo*> parsedAhead;
  for (const TypeInfo* type : Types::all()) {
    if (type->parsesOnAnyThread) parsedAhead.push_back(type);
  }
  disk = std::make_unique<ReadAhead>(root, paths, std::move(parsedAhead), NameFolders());
  // Comes after `disk` is set, which `AddFile` uses when a palette is given.
  for (const auto& [path, text] : options.extraFiles) AddFile(path, text);
  // What every scene starts from is read while the window opens.
  for (const std::string& path : paths) {
    if (options.display != Engine::Display::None && path.starts_with("scenes/kit/")) disk->Expect(path);
  }
}

ContentStore::~ContentStore() = default;

void ContentStore::AddFile(const std::string& path, std::string text) {
  // Replaces the whole entry with any tree parsed from it, so nodes got from `ReadYaml` for this
  // path no longer hold.
  files[path] = {std::move(text)};
  // The readers parse drawings with the palettes on disk.
  if (path.starts_with("art/palettes/")) {
    palettesOnDisk = false;
    disk->ParseNoAssets();
  }
}

// Nested ones form a chain, and the innermost takes the reports. They must end in reverse order on
// the thread that made them.
Problems::Held::Held() : outer_(std::exchange(heldHere, this)) {}

Problems::Held::~Held() { heldHere = outer_; }

void Problems::Report(SourceLine where, const std::string& message) {
  if (heldHere) {
    heldHere->held_.emplace_back(where, message);
    return;
  }
  // Counts repeats too, though a line is listed once.
  ++Store().reportCount;
  std::string line = fmt::format("{}:{}: {}", where.file, where.line, message);
  if (std::ranges::count(Store().errors, line) > 0) return;
  // Refused content ends the run with all of its errors at once.
  if (!Engine::current().options().refuseBrokenContent) Log::Write(Log::Level::Fault, line);
  Store().errors.push_back(std::move(line));
}

bool Content::Exists(std::string_view path) { return Store().files.contains(path); }

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) {
  // The slash keeps `art` from matching `artifacts/`. The paths are sorted, so those under the
  // folder lie in one run, subfolders included.
  const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
  std::vector<std::string> paths;
  const auto& files = Store().files;
  for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file) {
    if (file->first.ends_with(extension)) paths.push_back(file->first);
  }
  return paths;
}

std::optional<std::string> Content::ReadText(std::string_view path) {
  std::optional<ReadAhead::File> file = TakeContentFile(path);
  if (!file) return std::nullopt;
  return std::move(file->text).value_or("");
}

std::optional<ReadAhead::File> TakeContentFile(std::string_view path, bool asset) {
  const auto file = Store().files.find(path);
  if (file == Store().files.end()) return std::nullopt;
  // Copied, not moved, so it can be asked for again. No asset comes with it, and the caller parses
  // the text.
  if (file->second.givenText) return ReadAhead::File{.text = file->second.givenText};
  ReadAhead::File taken = TakeFromDisk(file->first, asset && Store().palettesOnDisk);
  // It may have been parsed ahead with the palettes on disk before others were given.
  if (!Store().palettesOnDisk) taken.asset = nullptr;
  return taken;
}

Content::PalettesHere::PalettesHere(const std::map<std::string, Node, std::less<>>& palettes)
    : outer_(std::exchange(palettesHere, &palettes)) {}

Content::PalettesHere::~PalettesHere() { palettesHere = outer_; }

const Node* Content::ReadYaml(std::string_view path) {
  const auto found = Store().files.find(path);
  if (found == Store().files.end()) return nullptr;
  ContentStore::File& file = found->second;
  // Marked before parsing, so a file that fails is tried and reported once.
  if (!std::exchange(file.parsed, true)) {
    ParsedYaml parsed =
        file.givenText ? ParseYaml(*file.givenText, LineOf(path, 1).file) : TakeFromDisk(found->first).yaml;
    for (const auto& [where, message] : parsed.errors) Problems::At(where, "{}", message);
    file.yaml = std::move(parsed.root);
  }
  return file.yaml ? &*file.yaml : nullptr;
}

SourceLine Content::LineOf(std::string_view path, int line) {
  static std::set<std::string, std::less<>> paths;
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  // A set's elements stay where they are, and none is removed, so a view of the stored path holds
  // for the run. The lock lets several threads ask at once.
  return {*paths.emplace(path).first, line};
}

std::optional<Color> Content::ParseColor(std::string_view text) {
  const size_t at = text.find('@');
  const std::string_view name = text.substr(0, at);
  const std::optional<Color> color = name.starts_with('#') ? ParseHex(name) : FindInPalette(name);
  if (!color || at == std::string_view::npos) return color;
  const std::optional<float> alpha = ParseWhole<float>(text.substr(at + 1));
  return alpha && *alpha >= 0 && *alpha <= 1 ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
}

std::optional<int> Content::FindLayer(std::string_view name) {
  const Node* layers = ReadYaml("layers.yaml");
  const Node* names = layers ? layers->Find("names") : nullptr;
  if (!names) return std::nullopt;
  // The layer's number is the key and its name the value, as in `3: water`. The range check below
  // matters to `LayerMask`, which shifts a bit by the result.
  const auto entry = std::ranges::find(names->items, name, &Node::text);
  const std::optional<int> layer = entry == names->items.end() ? std::nullopt : ParseWhole<int>(entry->key);
  return layer && *layer >= 0 && *layer < layerCount ? layer : std::nullopt;
}

const std::vector<std::string>& Content::errors() { return Store().errors; }

void Content::RefuseIfBroken() {
  // Without `refuseBrokenContent` the errors were logged as they came, and the game goes on.
  if (Store().errors.empty() || !Engine::current().options().refuseBrokenContent) return;
  throw BrokenContent(fmt::format("the game's content is damaged, and installing it again may mend it:\n{}",
                                  fmt::join(Store().errors, "\n")));
}

}  // namespace engine

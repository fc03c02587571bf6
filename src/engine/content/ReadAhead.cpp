#include "engine/content/ReadAhead.h"

#include <fstream>
#include <sstream>

#include "engine/content/Content.h"
#include "engine/content/Problems.h"
#include "engine/content/TypeInfo.h"

namespace engine {
namespace {

constexpr int workerCount = 3;

std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
  const std::ifstream stream(path, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

}  // namespace

ReadAhead::ReadAhead(std::filesystem::path root, const std::vector<std::string>& paths,
                     std::vector<const TypeInfo*> parsedAhead)
    : root_(std::move(root)), parsedAhead_(std::move(parsedAhead)) {
  for (const std::string& path : paths) entries_.try_emplace(entries_.end(), path);
  for (int i = 0; i < workerCount; ++i) workers_.emplace_back([this](std::stop_token stop) { Work(std::move(stop)); });
}

void ReadAhead::Expect(const std::string& path) {
  const auto found = entries_.find(path);
  if (found == entries_.end()) return;
  const std::scoped_lock lock(mutex_);
  if (found->second.state != State::Unasked) return;
  found->second.state = State::Queued;
  queue_.push_back(path);
  queued_.notify_one();
}

ReadAhead::File ReadAhead::Take(const std::string& path, bool asset) {
  Entry& entry = entries_.at(path);
  {
    std::unique_lock lock(mutex_);
    loaded_.wait(lock, [&] { return entry.state != State::Loading; });
    if (std::exchange(entry.state, State::Taken) == State::Ready) return std::move(entry.file);
  }
  return Load(path, asset);
}

ReadAhead::File ReadAhead::Load(const std::string& path, bool asset) {
  File file{.text = ReadWhole(root_ / path)};
  if (!file.text) return file;
  if (path.ends_with(".yaml")) file.yaml = ParseYaml(*file.text, Content::LineOf(path, 1).file);
  if (file.yaml.root) ExpectNamedIn(*file.yaml.root);
  for (const TypeInfo* type : parsedAhead_) {
    if (asset && parsesAssets_ && path.starts_with(fmt::format("{}/", type->folder)) &&
        path.ends_with(type->extension)) {
      ParseAsset(*type, path, file);
    }
  }
  return file;
}

void ReadAhead::ParseAsset(const TypeInfo& type, const std::string& path, File& file) {
  Problems::Held held;
  try {
    const Content::PalettesHere palettes(Palettes());
    AssetPtr<Asset> asset(type.makeAsset());
    Problems problems(Content::LineOf(path, 1));
    type.parseFile(*asset, *file.text, problems);
    file.asset = std::move(asset);
    file.assetType = &type;
    file.assetProblems = held.Take();
  } catch (...) {
    // The game's thread parses it again, and meets the same failure where it can report it.
    file.asset = nullptr;
  }
}

const std::map<std::string, Node, std::less<>>& ReadAhead::Palettes() {
  std::call_once(palettesRead_, [this] {
    for (const auto& [path, entry] : entries_) {
      if (!path.starts_with("art/palettes/") || !path.ends_with(".yaml")) continue;
      const std::optional<std::string> text = ReadWhole(root_ / path);
      // What is wrong with a palette is reported where the game's thread reads it, and by the content check.
      ParsedYaml parsed = text ? ParseYaml(*text, Content::LineOf(path, 1).file) : ParsedYaml{};
      if (parsed.root) palettes_.emplace(path, std::move(*parsed.root));
    }
  });
  return palettes_;
}

void ReadAhead::ExpectNamedIn(const Node& node) {
  for (const Node& item : node.items) ExpectNamedIn(item);
  const size_t slash = node.text.rfind('/');
  if (slash == std::string::npos) return;
  if (node.key == "include") return Expect("scenes/" + node.text + ".yaml");
  if (node.key == "prefab") return Expect("prefabs/" + node.text + ".yaml");
  Expect("art/" + node.text + ".svg");
  Expect("data/" + node.text + ".yaml");
  Expect("data/" + node.text.substr(0, slash) + ".yaml");
}

void ReadAhead::Work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (queued_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
    const std::string path = std::move(queue_.front());
    queue_.pop_front();
    Entry& entry = entries_.at(path);
    if (entry.state != State::Queued) continue;
    entry.state = State::Loading;
    lock.unlock();
    File file = Load(path, true);
    lock.lock();
    entry = {State::Ready, std::move(file)};
    loaded_.notify_all();
  }
}

}  // namespace engine

#include "engine/content/ReadAhead.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/content/Content.h"
#include "engine/content/Problems.h"
#include "engine/content/TypeInfo.h"

namespace engine {
namespace {

/// All processors but the game thread's: parsing the drawings that a scene names takes longer than building the scene.
/// Six readers loaded the village no faster than four, and each holds memory of its own, which is close to its aim.
int WorkerCount() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 4); }

std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
  const std::ifstream stream(path, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

}  // namespace

ReadAhead::ReadAhead(std::filesystem::path root, const std::vector<std::string>& paths,
                     std::vector<const TypeInfo*> parsedAhead, const std::vector<FileNames::Folder>& nameFolders)
    : root_(std::move(root)), parsedAhead_(std::move(parsedAhead)), names_(paths, nameFolders) {
  listed_.reserve(paths.size());
  for (const std::string& path : paths) listed_.push_back(&*entries_.try_emplace(path).first);
  const int workers = WorkerCount();
  for (int i = 0; i < workers; ++i) workers_.emplace_back([this](std::stop_token stop) { Work(std::move(stop)); });
}

ReadAhead::~ReadAhead() {
  // Every reader is told to stop before the first is waited for, so that the others don't start more files meanwhile.
  for (std::jthread& worker : workers_) worker.request_stop();
}

void ReadAhead::Expect(const std::string& path) {
  const auto found = entries_.find(path);
  if (found == entries_.end()) return;
  const std::scoped_lock lock(mutex_);
  Queue(*found, {0, ++expected_});
}

void ReadAhead::Queue(Listed& file, Place place) {
  Entry& entry = file.second;
  // A file already queued moves up when something wanted sooner names it.
  if (entry.state != State::Unasked && (entry.state != State::Queued || place >= entry.place)) return;
  entry.state = State::Queued;
  entry.place = place;
  queue_.push({std::move(place), &file});
  queued_.notify_one();
}

ReadAhead::File ReadAhead::Take(const std::string& path, bool asset) {
  Entry& entry = entries_.at(path);
  Place place;
  {
    std::unique_lock lock(mutex_);
    loaded_.wait(lock, [&] { return entry.state != State::Loading; });
    entry.place = Place();
    if (std::exchange(entry.state, State::Taken) == State::Ready) return std::move(entry.file);
    place = {0, -++takenHere_};
  }
  return Load(path, asset, place);
}

ReadAhead::File ReadAhead::Load(const std::string& path, bool asset, const Place& place) {
  File file{.text = ReadWhole(root_ / path)};
  if (!file.text) return file;
  if (path.ends_with(".yaml")) file.yaml = ParseYaml(*file.text, Content::LineOf(path, 1).file);
  if (file.yaml.root) ExpectNamedIn(*file.yaml.root, place);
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

void ReadAhead::ExpectNamedIn(const Node& node, const Place& place) {
  std::vector<int> parts, rest;
  names_.FindIn(node, parts, rest);
  const std::scoped_lock lock(mutex_);
  for (const auto& [named, kind] : {std::pair{&parts, 0}, {&rest, 1}}) {
    Place next = place;
    next.front() = kind;
    next.push_back(0);
    for (const int file : *named) {
      Queue(*listed_[file], next);
      ++next.back();
    }
  }
}

void ReadAhead::Work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (queued_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
    const Queued next = queue_.top();
    queue_.pop();
    Entry& entry = next.file->second;
    // Moved up since, or taken by the game's thread.
    if (entry.state != State::Queued || entry.place != next.place) continue;
    entry.state = State::Loading;
    entry.place = Place();
    lock.unlock();
    File file = Load(next.file->first, true, next.place);
    lock.lock();
    entry.state = State::Ready;
    entry.file = std::move(file);
    loaded_.notify_all();
  }
}

}  // namespace engine

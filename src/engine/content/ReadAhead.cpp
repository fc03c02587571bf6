#include "engine/content/ReadAhead.h"

#include <fstream>
#include <sstream>

#include "engine/content/Content.h"

namespace engine {
namespace {

constexpr int workerCount = 3;

}  // namespace

ReadAhead::ReadAhead(std::filesystem::path root, const std::vector<std::string>& paths) : root_(std::move(root)) {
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

ReadAhead::File ReadAhead::Take(const std::string& path) {
  Entry& entry = entries_.at(path);
  {
    std::unique_lock lock(mutex_);
    loaded_.wait(lock, [&] { return entry.state != State::Loading; });
    if (std::exchange(entry.state, State::Taken) == State::Ready) return std::move(entry.file);
  }
  return Load(path);
}

ReadAhead::File ReadAhead::Load(const std::string& path) {
  const std::ifstream stream(root_ / path, std::ios::binary);
  if (!stream) return {};
  std::ostringstream text;
  text << stream.rdbuf();
  File file{std::move(text).str(), {}};
  if (path.ends_with(".yaml")) file.yaml = ParseYaml(*file.text, Content::LineOf(path, 1).file);
  if (file.yaml.root) ExpectNamedIn(*file.yaml.root);
  return file;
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
    File file = Load(path);
    lock.lock();
    entry = {State::Ready, std::move(file)};
    loaded_.notify_all();
  }
}

}  // namespace engine

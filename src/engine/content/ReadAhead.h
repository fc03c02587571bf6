#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <queue>
#include <thread>

#include "engine/content/Asset.h"
#include "engine/content/FileNames.h"
#include "engine/content/Yaml.h"

namespace engine {

struct TypeInfo;

/// Reads and parses files on other threads before they are asked for, by following the files that each file names.
/// Only the time that `Take` needs depends on it: errors too are handed over, not reported.
class ReadAhead {
 public:
  struct File {
    std::optional<std::string> text;  ///< Nothing if it can't be read.
    ParsedYaml yaml;
    /// Of a type that parses on any thread: the asset, as yet unnamed, and what parsing it reported.
    AssetPtr<Asset> asset;
    const TypeInfo* assetType = nullptr;
    std::vector<std::pair<SourceLine, std::string>> assetProblems;
  };

  /// `paths` are all the files below `root`. The files of the `parsedAhead` types are parsed into assets as well.
  /// Names lead into the `nameFolders`.
  ReadAhead(std::filesystem::path root, const std::vector<std::string>& paths,
            std::vector<const TypeInfo*> parsedAhead = {}, const std::vector<FileNames::Folder>& nameFolders = {});
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;
  ~ReadAhead();

  /// A hint that the file will be taken. Unknown paths are ignored.
  void Expect(const std::string& path);
  /// With `asset`, a file of a type that parses on any thread comes with its asset even if it wasn't read ahead.
  File Take(const std::string& path, bool asset = false);
  /// For when the palettes are no longer the ones on disk: the assets parsed from now on would not match.
  void ParseNoAssets() { parsesAssets_ = false; }

 private:
  enum class State { Unasked, Queued, Loading, Ready, Taken };
  /// Where a file comes in the order that the game's thread is thought to take them. It builds a scene's tree first,
  /// from the scenes and prefabs that name each other, and then loads what the tree's parts name; both depth first.
  /// So the place begins with 0 for a scene or prefab and 1 for the rest, and a file named by another comes after it
  /// and before what is named after it.
  using Place = std::vector<int>;
  struct Entry {
    State state = State::Unasked;
    File file;
    /// Only while queued, for a chain of files that name each other would otherwise keep places as long as itself.
    Place place;
  };
  using Listed = std::pair<const std::string, Entry>;
  struct Queued {
    Place place;
    Listed* file;
    bool operator>(const Queued& other) const { return place > other.place; }
  };

  /// Under the lock.
  void Queue(Listed& file, Place place);
  File Load(const std::string& path, bool asset, const Place& place);
  void ParseAsset(const TypeInfo& type, const std::string& path, File& file);
  /// The palettes' files, parsed once, for parsing assets on any thread.
  const std::map<std::string, Node, std::less<>>& Palettes();
  void ExpectNamedIn(const Node& node, const Place& place);
  void Work(std::stop_token stop);

  std::filesystem::path root_;
  const std::vector<const TypeInfo*> parsedAhead_;
  std::atomic<bool> parsesAssets_ = true;
  std::once_flag palettesRead_;
  std::map<std::string, Node, std::less<>> palettes_;
  std::map<std::string, Entry> entries_;  ///< Its keys never change, so finding one needs no lock.
  std::vector<Listed*> listed_;           ///< In the order of the paths given, for `names_`.
  const FileNames names_;
  std::priority_queue<Queued, std::vector<Queued>, std::greater<>> queue_;
  int expected_ = 0;   ///< Files expected from outside, which come in the order they were expected.
  int takenHere_ = 0;  ///< Files that the game's thread had to read: what they name is wanted first.
  std::mutex mutex_;
  std::condition_variable_any queued_;
  std::condition_variable loaded_;
  std::vector<std::jthread> workers_;  ///< Last, so that they end before what they use.
};

}  // namespace engine

#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "engine/content/Asset.h"
#include "engine/content/Yaml.h"

namespace engine {

struct TypeInfo;

/// Reads and parses files on other threads before they are asked for, by following the prefabs, drawings and data that
/// each file names. Only the time that `Take` needs depends on it: errors too are handed over, not reported.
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
  ReadAhead(std::filesystem::path root, const std::vector<std::string>& paths,
            std::vector<const TypeInfo*> parsedAhead = {});

  /// A hint that the file will be taken. Unknown paths are ignored.
  void Expect(const std::string& path);
  /// With `asset`, a file of a type that parses on any thread comes with its asset even if it wasn't read ahead.
  File Take(const std::string& path, bool asset = false);
  /// For when the palettes are no longer the ones on disk: the assets parsed from now on would not match.
  void ParseNoAssets() { parsesAssets_ = false; }

 private:
  enum class State { Unasked, Queued, Loading, Ready, Taken };
  struct Entry {
    State state = State::Unasked;
    File file;
  };

  File Load(const std::string& path, bool asset);
  void ParseAsset(const TypeInfo& type, const std::string& path, File& file);
  /// The palettes' files, parsed once, for parsing assets on any thread.
  const std::map<std::string, Node, std::less<>>& Palettes();
  void ExpectNamedIn(const Node& node);
  void Work(std::stop_token stop);

  std::filesystem::path root_;
  const std::vector<const TypeInfo*> parsedAhead_;
  std::atomic<bool> parsesAssets_ = true;
  std::once_flag palettesRead_;
  std::map<std::string, Node, std::less<>> palettes_;
  std::map<std::string, Entry> entries_;  ///< Its keys never change, so finding one needs no lock.
  std::deque<std::string> queue_;
  std::mutex mutex_;
  std::condition_variable_any queued_;
  std::condition_variable loaded_;
  std::vector<std::jthread> workers_;  ///< Last, so that they end before what they use.
};

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The file operations that saving is made of. Each returns false when it fails, and leaves the reason in `errno`.
class Disk {
 public:
  virtual ~Disk() = default;

  virtual bool Exists(const std::string& path) const;
  /// Nothing if it can't be read, or is longer than `maxSize`.
  virtual std::optional<std::string> Read(const std::string& path, size_t maxSize) const;
  virtual bool MakeFolder(const std::string& path);
  virtual bool Write(const std::string& path, std::string_view text);
  /// Returns once the file's content, or the folder's names, would survive a power cut.
  virtual bool Sync(const std::string& path);
  /// Replaces `to` in one step.
  virtual bool Rename(const std::string& from, const std::string& to);
};

}  // namespace engine

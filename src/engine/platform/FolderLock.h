#pragma once

#include <string>
#include <utility>

namespace engine {

/// Keeps other processes from taking the same folder while this object lives. The lock is the system's advisory
/// lock on the folder itself, which the system lets go when the process ends, however it ends. A process that asks
/// twice for one folder is refused the second time.
class FolderLock {
 public:
  /// Makes the folder if it is missing. Test `held` for the outcome.
  explicit FolderLock(const std::string& folder);
  FolderLock(FolderLock&& other) noexcept
      : descriptor_(std::exchange(other.descriptor_, -1)), takenByAnother_(other.takenByAnother_) {}
  FolderLock& operator=(FolderLock&&) = delete;
  ~FolderLock();

  /// False if another holds it, or if the folder can't be made or opened; `takenByAnother` tells the two apart.
  bool held() const { return descriptor_ >= 0; }
  bool takenByAnother() const { return takenByAnother_; }

 private:
  int descriptor_ = -1;
  bool takenByAnother_ = false;
};

}  // namespace engine

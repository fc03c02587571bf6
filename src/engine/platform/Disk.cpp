/*
 * Carries out each operation directly on the path it is given, through the standard library or
 * POSIX, and keeps no state between calls.
 */
#include "engine/platform/Disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace engine {

bool Disk::Exists(const std::string& path) const { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> Disk::Read(const std::string& path, size_t maxSize) const {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  // The size is tested before memory is taken for the text.
  if (error || size > maxSize) return std::nullopt;
  std::string text(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text))) return std::nullopt;
  return text;
}

bool Disk::MakeFolder(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // The library reports through `error`, so the reason is copied to where callers look for it.
  errno = error.value();
  return !error;
}

bool Disk::Write(const std::string& path, std::string_view text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  // Closing writes out what is still buffered, so a disk that fills up only now is noticed by
  // `good`.
  file.close();
  return file.good();
}

bool Disk::Sync(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool synced = fsync(descriptor) == 0;
  // `close` stands first so that it runs even when the sync failed.
  return close(descriptor) == 0 && synced;
}

bool Disk::Rename(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

}  // namespace engine

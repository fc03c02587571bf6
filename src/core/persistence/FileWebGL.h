#pragma once

#include <sstream>
#include <string>

#include "engine/base/Base64.h"

/// A file that is being written in memory. Closing it, or its end, stores it once.
class InnerStream : public std::stringstream {
 public:
  explicit InnerStream(std::string path) : path_(std::move(path)) {}
  ~InnerStream() override { Close(); }

  /// False if the disk refused.
  bool Close();

 private:
  std::string path_;
  bool disposed_ = false;
  bool stored_ = false;
};

/// Files that live as entries of the engine's store, each under a key made from its path.
/// Reading, deleting, moving or copying a file that doesn't exist throws. Only writing saves the store.
namespace FileWebGL {

std::string ReformatKey(const std::string& path);

bool Exists(const std::string& path);
void Delete(const std::string& path);
std::string ReadAllText(const std::string& path);
/// Also throws if the entry is not Base64.
engine::Bytes ReadAllBytes(const std::string& path);
std::istringstream OpenRead(const std::string& path);
/// These two return false if the disk refused.
bool WriteAllText(const std::string& path, const std::string& text);
bool WriteAllBytes(const std::string& path, std::span<const uint8_t> data);
inline InnerStream OpenWrite(const std::string& path) { return InnerStream(path); }
void Move(const std::string& pathSource, const std::string& pathTarget);
/// Throws if the target exists, unless it may be overwritten.
void Copy(const std::string& pathSource, const std::string& pathTarget, bool overwrite);

}  // namespace FileWebGL

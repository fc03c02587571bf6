#include "app/Installation.h"

#include <cstdlib>

namespace fs = std::filesystem;

std::string Installation::version() { return BOBOLULU_VERSION; }

fs::path Installation::programDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::string Installation::defaultSaveDir() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && fs::path(data).is_absolute()) return fs::path(data) / "bobolulu";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/bobolulu";
}

engine::Engine::Options Installation::EngineOptions() {
  const fs::path beside = programDir();
  const fs::path root = fs::exists(beside / "content") ? beside : (beside / BOBOLULU_DATA).lexically_normal();
  return {.title = "Bobolulu", .icon = "core/icon", .contentDir = root / "content", .audioDir = root / "audio"};
}

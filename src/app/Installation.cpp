/*
 * Finds the folders for saves, content and sound from the environment, the password database and
 * the place of the running program, and guards the save folder with a lock.
 */
#include "app/Installation.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

std::string Installation::version() { return BOBOLULU_VERSION; }

// Follows the kernel's link to the executable, so the working directory plays no part.
fs::path Installation::programDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

namespace {

// Treats an unset variable like an empty one. The view points into the environment, so it must be
// used before that changes.
std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string_view UserHome() {
  const passwd* user = getpwuid(getuid());
  return user && user->pw_dir ? user->pw_dir : "";
}

}  // namespace

std::optional<fs::path> Installation::SaveDirFrom(std::string_view dataHome, std::string_view home,
                                                  std::string_view userHome) {
  // A relative folder would follow wherever the game happens to be started.
  if (fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "bobolulu";
  // An empty path isn't absolute either, so unknown places are passed over: with only home set to
  // "/home/me", the result is "/home/me/.local/share/bobolulu".
  for (const std::string_view folder : {home, userHome}) {
    if (fs::path(folder).is_absolute()) return fs::path(folder) / ".local/share/bobolulu";
  }
  return std::nullopt;
}

std::string Installation::defaultSaveDir() {
  const std::optional<fs::path> folder = SaveDirFrom(Variable("XDG_DATA_HOME"), Variable("HOME"), UserHome());
  if (!folder) {
    engine::Fail("there is no home folder to save in: set HOME or XDG_DATA_HOME, or choose one with --save-dir");
  }
  return *folder;
}

engine::FolderLock Installation::LockSaveDir(const std::string& folder) {
  engine::FolderLock lock(folder);
  if (lock.takenByAnother())
    engine::Fail("another Bobolulu is already playing on the saves in {}: close it first", folder);
  return lock;
}

engine::Engine::Options Installation::EngineOptions() {
  const fs::path beside = programDir();
  // A content folder next to the program wins. Otherwise BOBOLULU_DATA is taken from the program's
  // folder, and ".." is resolved as text alone: "/usr/bin/../share" becomes "/usr/share".
  const fs::path root = fs::exists(beside / "content") ? beside : (beside / BOBOLULU_DATA).lexically_normal();
  return {.title = "Bobolulu", .icon = "core/icon", .contentDir = root / "content", .audioDir = root / "audio"};
}

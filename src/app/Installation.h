#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/FolderLock.h"
#include "engine/scene/Engine.h"

/// Where this copy of the game keeps its files.
namespace Installation {

std::string version();
/// The folder of the running program.
std::filesystem::path programDir();
/// `$XDG_DATA_HOME/bobolulu`, or its usual place in the home folder: `$HOME`, else the user's record in the password
/// database. Throws if none of them names an absolute folder, rather than saving wherever the game was started.
std::string defaultSaveDir();
/// The same choice from those three places, each empty where it is unknown; nothing if none will do.
std::optional<std::filesystem::path> SaveDirFrom(std::string_view dataHome, std::string_view home,
                                                 std::string_view userHome);
/// Keeps the save folder to this process while the lock lives. Throws, saying why, if another game plays on it: two
/// would overwrite each other's saves. A folder that can't be locked is left to fail at the first save.
engine::FolderLock LockSaveDir(const std::string& folder);
/// Options with the title and the content and sound folders filled in.
engine::Engine::Options EngineOptions();

}  // namespace Installation

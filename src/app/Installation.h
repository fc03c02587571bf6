#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/Engine.h"

/// Where this copy of the game keeps its files.
namespace Installation {

std::string version();
/// The folder of the running program.
std::filesystem::path programDir();
/// `$XDG_DATA_HOME/bobolulu`, or its usual place in the home folder.
std::string defaultSaveDir();
/// Options with the title and the content and sound folders filled in.
engine::Engine::Options EngineOptions();

}  // namespace Installation

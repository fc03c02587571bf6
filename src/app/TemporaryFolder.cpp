/*
 * mkdtemp replaces the X's in path_ itself, so path() gives the real name.
 */
#include "app/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/Log.h"

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "bobolulu-XXXXXX") {
  if (!mkdtemp(path_.data())) engine::Fail("can't make the folder {}", path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

/*
 * Keeps the settings in one map that is emptied at startup; a later `Set` of the same name
 * replaces the value.
 */
#include "core/LaunchSettings.h"

#include <map>

#include "engine/scene/System.h"

namespace {

// Built on the first call, so startup code can use it whatever order the files are initialised in.
std::map<std::string, int, std::less<>>& settings() {
  static std::map<std::string, int, std::less<>> values;
  return values;
}

void ForgetLaunchSettings() { LaunchSettings::Clear(); }
ENGINE_AT_STARTUP(ForgetLaunchSettings);

}  // namespace

void LaunchSettings::Set(std::string name, int value) { settings()[std::move(name)] = value; }

std::optional<int> LaunchSettings::Get(std::string_view name) {
  const auto found = settings().find(name);
  if (found == settings().end()) return std::nullopt;
  return found->second;
}

void LaunchSettings::Clear() { settings().clear(); }

#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Numbers that a developer's run or a test hands to the scene it starts, such as the phase at which a long story
/// sequence begins (`bobolulu-dev run --phase N`). The game itself never sets one: a scene that reads a setting
/// falls back on its own beginning without it. They are forgotten at the start of every run.
namespace LaunchSettings {

void Set(std::string name, int value);
std::optional<int> Get(std::string_view name);
void Clear();

}  // namespace LaunchSettings

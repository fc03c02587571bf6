#pragma once

#include <string>

#include "engine/content/Asset.h"

/// Names a scene. Every listed scene has one under its own name: `NextScene: 02_VILLAGE`.
class SceneSO : public engine::Asset {
 public:
  static constexpr const char* titleName = "00_TITLESCREEN";

  static void Describe(engine::Type<SceneSO>& type);

  std::string SceneName;
};

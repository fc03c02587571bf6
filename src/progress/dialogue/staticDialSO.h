#pragma once

#include <array>
#include <map>
#include <string>

#include "core/languageEnum.h"
#include "engine/content/Asset.h"
#include "services/input/InputWorld.h"

struct staticDialSegment {
  std::array<std::string, languageCount> segment;
  bool hasSprite = false;  ///< Each "%" stands for the glyph of `spriteInput`.
  InputWorld spriteInput = InputWorld::Action;
};

/// A sheet of fixed texts: "ui" is every file in text/static/ui/. See docs/dialogue.md.
class staticDialSO : public engine::Asset {
 public:
  static void Describe(engine::Type<staticDialSO>& type);

  /// A missing key gives a text that says so.
  std::string GetString(std::string_view ID) const;
  std::string GetString(std::string_view ID, languageEnum language) const;

  std::map<std::string, staticDialSegment, std::less<>> list;
};

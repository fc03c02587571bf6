/*
 * Declares the asset that turns a language into a font and a size. Texts share it and pass in
 * their own default size, so it holds nothing about any single text.
 */
#pragma once

#include "core/languageEnum.h"
#include "engine/content/Asset.h"

namespace engine {
class Font;
class TextBlock;
}  // namespace engine

/// Gives each script its font and a size factor.
class FontSettingsSO : public engine::Asset {
 public:
  struct LanguageSettings {
    static void Describe(engine::Type<LanguageSettings>& type);

    engine::AssetPtr<engine::Font> Font;
    // A factor, not a percentage: 1 keeps the default size and 0.5 halves it.
    float PercentageSize = 1;
  };

  static void Describe(engine::Type<FontSettingsSO>& type);

  engine::AssetPtr<engine::Font> GetFont(languageEnum language) const { return For(language).Font; }
  float GetSize(languageEnum language) const { return For(language).PercentageSize; }
  void SetupTextComponent(engine::TextBlock& text, float defaultSize, languageEnum language) const;

  LanguageSettings Font_Latin, Font_Japanese, Font_Cyrillic, Font_Korean, Font_Chinese;

 private:
  // The reference points into this asset, so it must not outlive it.
  const LanguageSettings& For(languageEnum language) const;
};

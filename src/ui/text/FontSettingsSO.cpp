/*
 * Picks one of five font settings by language and writes its font and scaled size into a text
 * block. All lookups go through For, so a new script needs a field, a line in Describe and a case
 * there.
 */
#include "ui/text/FontSettingsSO.h"

#include "engine/content/Type.h"
#include "engine/text/TextBlock.h"

using namespace engine;

void FontSettingsSO::LanguageSettings::Describe(Type<LanguageSettings>& type) {
  type.Required("Font", &LanguageSettings::Font)
      .Field("PercentageSize", &LanguageSettings::PercentageSize)
      .Shorthand("Font");
}

void FontSettingsSO::Describe(Type<FontSettingsSO>& type) {
  type.Field("Font_Latin", &FontSettingsSO::Font_Latin)
      .Field("Font_Japanese", &FontSettingsSO::Font_Japanese)
      .Field("Font_Cyrillic", &FontSettingsSO::Font_Cyrillic)
      .Field("Font_Korean", &FontSettingsSO::Font_Korean)
      .Field("Font_Chinese", &FontSettingsSO::Font_Chinese);
}
ENGINE_ASSET(FontSettingsSO);

const FontSettingsSO::LanguageSettings& FontSettingsSO::For(languageEnum language) const {
  switch (language) {
    case languageEnum::JP:
      return Font_Japanese;
    case languageEnum::KOR:
      return Font_Korean;
    case languageEnum::RUS:
      return Font_Cyrillic;
    case languageEnum::SCH:
    case languageEnum::TCH:
      return Font_Chinese;
    // Languages not named above, English among them, use the Latin font.
    default:
      return Font_Latin;
  }
}

void FontSettingsSO::SetupTextComponent(TextBlock& text, float defaultSize, languageEnum language) const {
  text.font = GetFont(language);
  // Scaling the default size, not the current one, keeps repeated calls from adding up: 40 at a
  // factor of 0.5 gives 20 every time.
  text.fontSize = GetSize(language) * defaultSize;
}

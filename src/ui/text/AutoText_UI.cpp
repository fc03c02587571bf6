/*
 * Swaps the language through a table before a text is shown. Show passes the language through
 * Displayed, which looks it up in overrides.
 */
#include "ui/text/AutoText_UI.h"

#include "engine/content/Type.h"
#include "engine/text/TextBlock.h"

using namespace engine;

void AutoText_UI::OverridableLanguages::Describe(Type<OverridableLanguages>& type) {
  type.Required("original", &OverridableLanguages::original).Required("displayed", &OverridableLanguages::displayed);
}

void AutoText_UI::Describe(Type<AutoText_UI>& type) {
  type.Base<AutoText>()
      .Field("shouldOverrideLanguages", &AutoText_UI::shouldOverrideLanguages)
      .Field("overrides", &AutoText_UI::overrides);
}
ENGINE_COMPONENT(AutoText_UI);

languageEnum AutoText_UI::Displayed(languageEnum language) const {
  const auto entry = std::ranges::find(overrides, language, &OverridableLanguages::original);
  // A language without an entry stays as it is, and so does every language while
  // shouldOverrideLanguages is off. The first entry wins if two share an original.
  return shouldOverrideLanguages && entry != overrides.end() ? entry->displayed : language;
}

void AutoText_UI::Show(languageEnum language) {
  SetFont(Displayed(language));
  text->text = Compose(Displayed(language));
}

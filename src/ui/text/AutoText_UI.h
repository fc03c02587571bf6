#pragma once

#include <vector>

#include "ui/text/AutoText.h"

/// An interface text bound to a key, which may show one language in place of another.
class AutoText_UI : public AutoText {
 public:
  struct OverridableLanguages {
    static void Describe(engine::Type<OverridableLanguages>& type);

    languageEnum original = languageEnum::EN;
    languageEnum displayed = languageEnum::EN;
  };

  static void Describe(engine::Type<AutoText_UI>& type);

  void SetFont(languageEnum newLanguage) override { AutoText::SetFont(Displayed(newLanguage)); }

  bool shouldOverrideLanguages = false;
  std::vector<OverridableLanguages> overrides;

 private:
  void Show(languageEnum language) override;
  languageEnum Displayed(languageEnum language) const;
};

#pragma once

#include "ui/text/LocalisedText.h"

/// A text bound to a key. A refresh while it is inactive waits until it is enabled.
class AutoText : public LocalisedText {
 public:
  static void Describe(engine::Type<AutoText>& type);

  void RefreshText(int PlayerID, languageEnum newLanguage) override;
  /// Runs once; the first refresh may come before the scene starts.
  void OnStart() override;

 protected:
  virtual void Show(languageEnum language);

 private:
  void OnEnabled() override;

  bool hasBeenSetup = false;
  bool ShouldUpdateWhenEnabled = false;
};

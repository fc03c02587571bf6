#pragma once

#include "ui/text/LocalisedText.h"

/// A text in the world that shows while a player stands in its trigger, with that player's glyphs.
class TutorialText : public LocalisedText {
 public:
  static void Describe(engine::Type<TutorialText>& type);

  void RefreshText(int PlayerID, languageEnum newLanguage) override;
  void OnControllerChanged(int changedPlayer) override;
  void Appear() { FadeTo(1); }
  void Disappear() { FadeTo(0); }

  bool isVisible = false;
  float speed = 20;  ///< Alpha per second.
  float CurrentAlpha = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void FadeTo(float alpha);

  int boboCount = 0;
  float DesiredAlpha = 0;
  bool FirstTimeSetup = true;
};

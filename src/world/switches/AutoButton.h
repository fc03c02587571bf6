#pragma once

#include "world/switches/BaseButton.h"

/// Turns itself on and off for ever. Its first deadline counts from the start of the run, not of the scene.
class AutoButton : public BaseButton {
 public:
  static void Describe(engine::Type<AutoButton>& type);

  float Interval_Closed = 1;
  float Interval_Open = 1;
  float StartTimeOffset = 0;
  float TimeOnStart = 0;  ///< Of the present interval.
  bool isOpen = false;

 private:
  void OnStart() override { TimeOnStart += StartTimeOffset; }
  void OnUpdate() override;
};

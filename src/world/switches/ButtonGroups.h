#pragma once

#include "world/switches/BaseButton.h"

namespace engine {
class LineRenderer;
}
class SingleUseButton;

/// On while all of its switches are. It counts signals, so a switch that turns on twice counts twice.
class MultipleButtonsManager : public BaseButton {
 public:
  static void Describe(engine::Type<MultipleButtonsManager>& type);

  void AddingOne(bool instant);
  void RemovingOne(bool instant);

  std::vector<engine::Ref<BaseButton>> buttons;
  int currentActivatedButton = 0;
  int ButtonCount = 0;

 private:
  void OnStart() override;
};

/// Flips whenever any of its switches turns on.
class MultipleButtons_OnOff : public BaseButton {
 public:
  static void Describe(engine::Type<MultipleButtons_OnOff>& type);

  void Pushed(bool instant) { Turn(!isOn, instant); }

  std::vector<engine::Ref<BaseButton>> buttons;

 private:
  void OnStart() override;
};

/// On if all of its buttons are pushed within a countdown from the first; otherwise it re-arms them.
class TimedButtonsManager : public BaseButton {
 public:
  static void Describe(engine::Type<TimedButtonsManager>& type);

  void AddingOne(bool instant);
  void RemovingOne(bool instant);

  std::vector<engine::Ref<SingleUseButton>> buttons;
  float countdown = 3;
  engine::Ref<engine::LineRenderer> line;  ///< The gauge, along x.
  engine::Color progressColor, doneColor;
  float MaxLine = -1.8f;
  int currentActivatedButton = 0;
  int ButtonCount = 0;

 private:
  void OnStart() override;
  engine::Sequence _Countdown();
  void FillGauge(float share);
  void PaintGauge(engine::Color color);
};

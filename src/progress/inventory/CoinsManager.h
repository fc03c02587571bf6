#pragma once

#include "engine/scene/Component.h"
#include "services/util/Timer.h"

namespace engine {
class AudioSource;
class Box;
class Text;
}  // namespace engine

/// The player's money, and the counter that slides in to count it up or down. It keeps both its numbers in the data
/// store, and loads and saves with the inventory.
class CoinsManager : public engine::Component {
 public:
  static inline engine::Ref<CoinsManager> S;
  static void Describe(engine::Type<CoinsManager>& type);

  /// Nothing keeps the credit from going below 0.
  void AddCredit(int HowMuch, bool fromWorld = false);
  void RemoveCredit(int HowMuch) { AddCredit(-HowMuch); }
  void DebugAddTwelve() { AddCredit(12); }

  /// For the inventory window.
  void Open() { HoldOpen(true); }
  void Close() { HoldOpen(false); }
  /// For content; `Close` doesn't undo it.
  void Force_Open() { HoldOpen(ForceOpen = true); }
  void Force_Close() { HoldOpen(ForceOpen = false); }
  /// Shows the credit without counting to it.
  void UpdateManager();
  void UpdateCreditText();
  void DisableScript() { SetEnabled(false); }

  engine::Ref<engine::AudioSource> AS;
  engine::Ref<engine::Box> wrapper;
  float HiddenPosition = 0;
  float ShowPosition = 0;
  float speed = 15;
  bool ShouldOpen = false;
  bool ForceOpen = false;
  bool isFullyOpen = false;
  bool isFullyClosed = false;
  engine::Ref<engine::Text> creditText;
  int CollectedCount = 0;  ///< Ever received.
  int CurrentCredit = 0;
  int TextCredit = 0;      ///< The number shown.
  int frameCooldown = 15;  ///< Frames skipped between two ticks.
  int maxAddText = 1;
  Timer ModTimer{0, 1};  ///< How long it stays after the last tick.

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void Load();
  void Save();
  void Delete();
  void HoldOpen(bool open);
  void Wake();
  /// Returns whether it has arrived.
  bool SlideTo(float position);
  void Count();

  float currentPosition_ = 0;
  bool isAddingCredit_ = false;
  int framesToNextTick_ = 0;
};

#pragma once

#include "engine/scene/Component.h"
#include "services/platform/AchievementIds.h"

namespace Bobolulu::Achievements {

/// Where the game reports its milestones. Each report returns whether something was sent.
class AchievementManager : public engine::Component {
 public:
  /// The back-end created last.
  static inline engine::Ref<AchievementManager> S;

  virtual bool Initialise() = 0;
  virtual bool UpdateTrophies(int Count) = 0;
  virtual bool InsectsDiscovered(int Count) = 0;
  virtual bool UpdateCoins(int maxCoins) = 0;
  virtual bool SetDancingMachine(bool isDone) = 0;
  virtual bool LaunchedMayorIntoSpace(bool isDone) = 0;
  virtual bool PotteriesBroken(bool isDone) = 0;
  virtual bool FoundArms(bool isDone) = 0;
  virtual bool EscapeToastopia(bool isDone) = 0;
  virtual bool Coop_KickCount(bool isDone) = 0;
  virtual bool Coop_FinishQuickly(bool isDone) = 0;
  virtual bool Baskick_Wins(int Count) = 0;
  virtual bool Baskick_Loss(int Count) = 0;
  virtual bool EmptyPainting(bool isDone) = 0;
  virtual bool Stubborn(bool isDone) = 0;

 private:
  void OnCreate() final { S = this; }
};

}  // namespace Bobolulu::Achievements

/*
 * Gives the game one interface for reporting milestones, whatever back-end receives them. A
 * factory instantiates the back-end from a prefab and calls Initialise on it, while the back-end
 * publishes itself in a shared static reference as it is created. Reports then go through virtual
 * calls, so callers needn't know whether anything is sent.
 */
#pragma once

#include "engine/content/Prefab.h"
#include "engine/scene/Component.h"
#include "services/platform/AchievementIds.h"

namespace Bobolulu::Achievements {

/// Where the game reports its milestones. Each report returns whether something was sent.
class AchievementManager : public engine::Component {
 public:
  /// The back-end created last.
  static inline engine::Ref<AchievementManager> S;

  virtual bool Initialise() = 0;
  // Counts are handed on as they are and no back-end here adds them up, so pass the total so far,
  // not the increase.
  virtual bool UpdateTrophies(int Count) = 0;
  virtual bool InsectsDiscovered(int Count) = 0;
  virtual bool UpdateCoins(int maxCoins) = 0;
  // Passing false is harmless: it unlocks nothing and returns false, so a caller can pass its
  // condition straight in.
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
  // Final, so that a derived back-end can't replace it and leave S unset; its own setup belongs in
  // Initialise.
  void OnCreate() final { S = this; }
};

/// The back-end that sends nothing.
class AchievementManagerDummy : public AchievementManager {
 public:
  // Having nothing to set up counts as success, although the reports below return false because
  // they send nothing.
  bool Initialise() override { return true; }
  bool UpdateTrophies(int) override { return false; }
  bool InsectsDiscovered(int) override { return false; }
  bool UpdateCoins(int) override { return false; }
  bool SetDancingMachine(bool) override { return false; }
  bool LaunchedMayorIntoSpace(bool) override { return false; }
  bool PotteriesBroken(bool) override { return false; }
  bool FoundArms(bool) override { return false; }
  bool EscapeToastopia(bool) override { return false; }
  bool Coop_KickCount(bool) override { return false; }
  bool Coop_FinishQuickly(bool) override { return false; }
  bool Baskick_Wins(int) override { return false; }
  bool Baskick_Loss(int) override { return false; }
  bool EmptyPainting(bool) override { return false; }
  bool Stubborn(bool) override { return false; }
};

/// Makes the scene's back-end.
class AchievementManagerFactory : public engine::Component {
 public:
  static void Describe(engine::Type<AchievementManagerFactory>& type);

  engine::Prefab TemplateWin;
  // The member shares its type's name, so the type must be written with its namespace here.
  engine::Ref<Achievements::AchievementManager> AchievementManager;

 private:
  void OnCreate() override;
};

}  // namespace Bobolulu::Achievements

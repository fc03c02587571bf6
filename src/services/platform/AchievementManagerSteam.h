/*
 * Maps each of the game's milestones to a store id and to one of two ways of sending it. The ids
 * are kept in an asset, so they can change without touching the code, and the component holds a
 * pointer to that asset. Each report picks its id and passes it to SendStat with a number, or to
 * Unlock with a condition that says whether the achievement is earned.
 */
#pragma once

#include <map>
#include <string>

#include "engine/content/Asset.h"
#include "services/platform/AchievementManager.h"

namespace Bobolulu::Achievements {

using TrophiesDictionary = std::map<Trophies, std::string>;
using HatDictionary = std::map<Hat, std::string>;
using InsectsDictionary = std::map<Insect, std::string>;
using PostcardDictionary = std::map<Postcard, std::string>;
using ZoneDictionary = std::map<Zone, std::string>;
using ZoneCoopDictionary = std::map<ZoneCoop, std::string>;

/// What the store calls the game's statistics and achievements.
class AchievementInfo : public engine::Asset {
 public:
  static void Describe(engine::Type<AchievementInfo>& type);

  // The alias declared outside the class lets this member take the name of the Trophies
  // enumeration, which it hides inside the class.
  TrophiesDictionary Trophies;
  std::string ID_Cresus, ID_TrophiesFound, ID_InsectsFound;
  std::string ACH_BaskickWins, ACH_BaskickLoss, ACH_DancingMachine, ACH_AimForStars, ACH_ClumsyBoy, ACH_HoldHand,
      ACH_Toasted, ACH_Coop_Kick, ACH_Coop_Chrono, ACH_EmptyPainting, ACH_Stubborn;
};

/// The back-end that reports to the store.
class AchievementManagerSteam : public AchievementManager {
 public:
  static void Describe(engine::Type<AchievementManagerSteam>& type);

  bool Initialise() override;
  bool UpdateTrophies(int Count) override { return SendStat(AchievementInfo->ID_TrophiesFound, Count); }
  bool InsectsDiscovered(int Count) override { return SendStat(AchievementInfo->ID_InsectsFound, Count); }
  bool UpdateCoins(int maxCoins) override;
  // The count becomes a condition here: with a streak of 3, a Count of 2 returns false and sends
  // nothing, while 3 or more asks for the achievement.
  bool Baskick_Wins(int Count) override { return Unlock(AchievementInfo->ACH_BaskickWins, Count >= streak); }
  bool Baskick_Loss(int Count) override { return Unlock(AchievementInfo->ACH_BaskickLoss, Count >= streak); }
  bool SetDancingMachine(bool isDone) override { return Unlock(AchievementInfo->ACH_DancingMachine, isDone); }
  bool LaunchedMayorIntoSpace(bool isDone) override { return Unlock(AchievementInfo->ACH_AimForStars, isDone); }
  bool PotteriesBroken(bool isDone) override { return Unlock(AchievementInfo->ACH_ClumsyBoy, isDone); }
  bool FoundArms(bool isDone) override { return Unlock(AchievementInfo->ACH_HoldHand, isDone); }
  bool EscapeToastopia(bool isDone) override { return Unlock(AchievementInfo->ACH_Toasted, isDone); }
  bool Coop_KickCount(bool isDone) override { return Unlock(AchievementInfo->ACH_Coop_Kick, isDone); }
  bool Coop_FinishQuickly(bool isDone) override { return Unlock(AchievementInfo->ACH_Coop_Chrono, isDone); }
  bool EmptyPainting(bool isDone) override { return Unlock(AchievementInfo->ACH_EmptyPainting, isDone); }
  bool Stubborn(bool isDone) override { return Unlock(AchievementInfo->ACH_Stubborn, isDone); }

  // For development.
  void ResetAllStatsAndAchievements();
  void GetMoney();

  // Reports read their id through this pointer before the helpers check the session, so it must be
  // set even when the session is down. Its type is qualified because the member hides the type's
  // name.
  engine::AssetPtr<Achievements::AchievementInfo> AchievementInfo;

 private:
  // Shared by wins and losses, so changing it moves both thresholds.
  static constexpr int streak = 3;

  static bool SendStat(const std::string& id, int count);
  // Returns true only if the session is up and `isEarned` holds.
  static bool Unlock(const std::string& id, bool isEarned);
};

}  // namespace Bobolulu::Achievements

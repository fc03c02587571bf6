/*
 * Sends milestones to the store as statistics or achievements, under ids read from an
 * AchievementInfo asset. Initialise enables the component according to the state of the store
 * session, and the two helpers, SendStat and Unlock, check that session again on each report.
 * Progress numbers go through SendStat, one-time feats through Unlock.
 */
#include "services/platform/AchievementManagerSteam.h"

#include "core/Tiers.h"
#include "engine/content/Type.h"
#include "progress/inventory/CoinsManager.h"
#include "services/platform/SteamManager.h"

namespace Bobolulu::Achievements {

void AchievementInfo::Describe(engine::Type<AchievementInfo>& type) {
  // Trophies is the one entry not marked as required; the single ids all are.
  type.Field("Trophies", &AchievementInfo::Trophies)
      .Required("ID_Cresus", &AchievementInfo::ID_Cresus)
      .Required("ID_TrophiesFound", &AchievementInfo::ID_TrophiesFound)
      .Required("ID_InsectsFound", &AchievementInfo::ID_InsectsFound)
      .Required("ACH_BaskickWins", &AchievementInfo::ACH_BaskickWins)
      .Required("ACH_BaskickLoss", &AchievementInfo::ACH_BaskickLoss)
      .Required("ACH_DancingMachine", &AchievementInfo::ACH_DancingMachine)
      .Required("ACH_AimForStars", &AchievementInfo::ACH_AimForStars)
      .Required("ACH_ClumsyBoy", &AchievementInfo::ACH_ClumsyBoy)
      .Required("ACH_HoldHand", &AchievementInfo::ACH_HoldHand)
      .Required("ACH_Toasted", &AchievementInfo::ACH_Toasted)
      .Required("ACH_Coop_Kick", &AchievementInfo::ACH_Coop_Kick)
      .Required("ACH_Coop_Chrono", &AchievementInfo::ACH_Coop_Chrono)
      .Required("ACH_EmptyPainting", &AchievementInfo::ACH_EmptyPainting)
      .Required("ACH_Stubborn", &AchievementInfo::ACH_Stubborn);
}
ENGINE_ASSET(AchievementInfo);

void AchievementManagerSteam::Describe(engine::Type<AchievementManagerSteam>& type) {
  type.Order(Tier::Services).Required("AchievementInfo", &AchievementManagerSteam::AchievementInfo);
}
ENGINE_COMPONENT(AchievementManagerSteam);

bool AchievementManagerSteam::Initialise() {
  // Asking for the session creates the SteamManager if there is none yet. The enabled flag then
  // doubles as the result.
  SetEnabled(SteamManager::Initialized());
  if (!enabled()) engine::Log::Error("<color=blue>STEAM NOT INITIALISED!</color>");
  return enabled();
}

// Disabling the component doesn't stop direct calls to its methods, so the session is checked here
// too. It comes first, so SetStat is not called without a session.
bool AchievementManagerSteam::SendStat(const std::string& id, int count) {
  return SteamManager::Initialized() && SteamUserStats::SetStat(id, count);
}

// The result tells whether the session is up, not what SetStat answered.
bool AchievementManagerSteam::UpdateCoins(int maxCoins) {
  SendStat(AchievementInfo->ID_Cresus, maxCoins);
  return SteamManager::Initialized();
}

// An unearned achievement returns false without contacting the store. SetAchievement gives no
// result, so true means that the request was made, and repeating an earned report makes it again.
bool AchievementManagerSteam::Unlock(const std::string& id, bool isEarned) {
  if (!SteamManager::Initialized() || !isEarned) return false;
  SteamUserStats::SetAchievement(id);
  return true;
}

// The argument true includes the achievements, not just the statistics.
void AchievementManagerSteam::ResetAllStatsAndAchievements() { SteamUserStats::ResetAllStats(true); }

void AchievementManagerSteam::GetMoney() { CoinsManager::S->AddCredit(45); }

}  // namespace Bobolulu::Achievements

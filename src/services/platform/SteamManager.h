#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// The session with the store platform. There is no store behind it in this build, so it is always initialised.
class SteamManager : public engine::Component {
 public:
  static void Describe(engine::Type<SteamManager>& type);

  /// Made on first use.
  static SteamManager& Instance();
  static bool Initialized() { return Instance().m_bInitialized; }
  static void SteamAPIDebugTextHook(int nSeverity, std::string_view text);

 private:
  void OnCreate() override;
  void OnEnabled() override;

  bool m_bInitialized = false;
};

/// Says so if the store platform isn't there.
class SteamScript : public engine::Component {
 private:
  void OnStart() override;
};

/// The store's statistics, which in this build accept everything and send nothing.
namespace SteamUserStats {
inline bool SetStat(std::string_view /*key*/, int /*count*/) { return true; }
inline void SetAchievement(std::string_view /*key*/) {}
inline void ResetAllStats(bool /*achievementsToo*/) {}
}  // namespace SteamUserStats

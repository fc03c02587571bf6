#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}  // namespace engine
class House;
class LowPassFilterManager;
class RumbleAsset;
class SFX_Object;
class SimpleAudioSource;

/// A scene's sun, rain or thunderstorm. The authored state isn't applied at the start: the scene must look like it.
class WeatherManager : public engine::Component {
 public:
  enum class WeatherState { SUNNY, RAINY, THUNDER };

  static void Describe(engine::Type<WeatherManager>& type);
  static bool NightKEnabled();
  static std::string NightInfo() { return NightKEnabled() ? "Night: ENABLED" : "Night: DISABLED"; }
  static void UpdateNightEffect(float value);

  void SwitchState(WeatherState newState);
  void Apply();
  void SetRainRenderers(bool shouldBeEnabled);
  void LaunchThunder();
  void UpdateThunder();
  void WaitForNextThunder();
  void MakeVillagersBounce() const;
  void OnEnterHouse(House* house);
  void OnExitHouse(House* house);

  WeatherState State = WeatherState::SUNNY;
  engine::Ref<engine::Renderer> renderer_Filter;
  std::vector<engine::Ref<engine::Renderer>> renderers_Rain;
  engine::Ref<SimpleAudioSource> rainAudioSource;
  engine::Ref<LowPassFilterManager> lowPassFilter;  ///< Muffles the rain indoors.
  engine::AssetPtr<SFX_Object> SFX_Thunder;
  engine::AssetPtr<RumbleAsset> rumble_thunder;
  engine::Ref<engine::Renderer> Thunder_Renderer;  ///< The flash. Off screen, a flash has no other effect either.
  engine::Color Thunder_Color;
  float Thunder_Duration = 0;

  bool Thunder_Active = false;
  float Thunder_NextTime = 0;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void Strike() const;
  void PlanNextThunder();
  bool flashIsSeen() const;

  float NightValueOnStart = 0;
  bool NightEnabledOnStart = false;
  float Thunder_CurrentTime = 0;
  bool Thunder_hasBounced = false;
};

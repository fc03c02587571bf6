/*
 * Switches the level between sun, rain and thunder, and runs the lightning. `Apply` brings the
 * filter, rain, night shading and rain sound in line with `State`; `OnUpdate` waits for the next
 * flash or fades the current one, and switches itself off when there is neither. Night shading
 * lives in the global shader values, so what was there at creation is put back at destruction. The
 * house events muffle the sound while the player is indoors.
 */
#include "world/weather/WeatherManager.h"

#include "characters/Bobo.h"
#include "characters/NPC.h"
#include "characters/Players.h"
#include "characters/camera/BoboCamera.h"
#include "characters/face/Expression.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "npcs/Villager.h"
#include "services/input/RumbleAsset.h"
#include "services/sound/LowPassFilterManager.h"
#include "services/sound/SFX.h"
#include "services/sound/SimpleAudioSource.h"
#include "services/sound/SoundSystem.h"
#include "world/House.h"

using namespace engine;

namespace {

constexpr std::string_view nightKeyword = "_NIGHT_GLOBAL", nightValue = "_NightValue";
constexpr float rainFade = 2, muffleFade = 0.5f;

}  // namespace

void WeatherManager::Describe(Type<WeatherManager>& type) {
  type.Field("State", &WeatherManager::State)
      .Field("renderer_Filter", &WeatherManager::renderer_Filter)
      .Field("renderers_Rain", &WeatherManager::renderers_Rain)
      .Required("rainAudioSource", &WeatherManager::rainAudioSource)
      .Field("lowPassFilter", &WeatherManager::lowPassFilter)
      .Field("SFX_Thunder", &WeatherManager::SFX_Thunder)
      .Field("rumble_thunder", &WeatherManager::rumble_thunder)
      .Field("Thunder_Renderer", &WeatherManager::Thunder_Renderer)
      .Field("Thunder_Color", &WeatherManager::Thunder_Color)
      .Required("Thunder_Duration", &WeatherManager::Thunder_Duration)
      .Action("SwitchState", &WeatherManager::SwitchState)
      .Action("Apply", &WeatherManager::Apply)
      .Action("LaunchThunder", &WeatherManager::LaunchThunder);
}
ENGINE_COMPONENT(WeatherManager);

bool WeatherManager::NightKEnabled() { return Shader::globals().GetFlag(nightKeyword); }

void WeatherManager::UpdateNightEffect(float value) {
  Shader::globals().SetFloat(nightValue, value);
  // The flag goes with the value: anything but 0 counts as night.
  Shader::globals().SetFlag(nightKeyword, value != 0);
}

// Must read the globals before `Apply` changes them, or `OnDestroy` would restore this level's own
// night.
void WeatherManager::OnCreate() {
  NightValueOnStart = Shader::globals().GetFloat(nightValue);
  NightEnabledOnStart = NightKEnabled();
}

void WeatherManager::OnStart() {
  if (Thunder_Renderer) {
    Thunder_Renderer->OwnMaterial()->color = Thunder_Color;
    Thunder_Renderer->SetEnabled(false);
  }
  PlanNextThunder();
  LevelSpecific::S->Bobo->Event_EnterHouse.Add(this, &WeatherManager::OnEnterHouse);
  LevelSpecific::S->Bobo->Event_ExitHouse.Add(this, &WeatherManager::OnExitHouse);
  if (lowPassFilter) lowPassFilter->Set(LevelSpecific::S->IsBoboInHouse(), muffleFade);
}

void WeatherManager::OnDestroy() {
  Shader::globals().SetFloat(nightValue, NightValueOnStart);
  Shader::globals().SetFlag(nightKeyword, NightEnabledOnStart);
  Log::Info("{}", NightEnabledOnStart ? "Enabling night" : "Disabling night");
}

void WeatherManager::SwitchState(WeatherState newState) {
  State = newState;
  Apply();
  // Updates may have gone off in calmer weather. The planned time is not renewed here, so if it
  // has already passed, a switch to thunder flashes at the next update. A flash under way runs to
  // its end in any weather.
  SetEnabled(true);
}

void WeatherManager::Apply() {
  // Thunder counts as rain too: it gets the same filter, rain and night.
  const bool wet = State != WeatherState::SUNNY;
  if (renderer_Filter) renderer_Filter->SetEnabled(wet);
  SetRainRenderers(wet);
  UpdateNightEffect(wet ? 1 : 0);
  wet ? rainAudioSource->Play(rainFade) : rainAudioSource->Stop(rainFade);
}

void WeatherManager::SetRainRenderers(bool shouldBeEnabled) {
  for (const Ref<Renderer> rain : renderers_Rain) rain->SetEnabled(shouldBeEnabled);
}

void WeatherManager::OnUpdate() {
  if (Thunder_Active) return UpdateThunder();
  State == WeatherState::THUNDER ? WaitForNextThunder() : SetEnabled(false);
}

// Five to fifteen seconds from now, counted from the start of the level or the end of the last
// flash.
void WeatherManager::PlanNextThunder() { Thunder_NextTime = Time::now() + Random().Range(5.f, 15.f); }

void WeatherManager::WaitForNextThunder() {
  if (Time::now() >= Thunder_NextTime) LaunchThunder();
}

void WeatherManager::LaunchThunder() {
  Thunder_Active = true;
  Thunder_CurrentTime = 0;
  // Leaves the strike to the first `UpdateThunder`, when the flash renderer is already on.
  Thunder_hasBounced = false;
  if (Thunder_Renderer) {
    Thunder_Renderer->OwnMaterial()->color = Thunder_Color;
    Thunder_Renderer->SetEnabled(true);
  }
  // Needed when the call comes from outside `OnUpdate`, which may be off; a flash can be launched
  // in any weather.
  SetEnabled(true);
}

bool WeatherManager::flashIsSeen() const { return Thunder_Renderer && Thunder_Renderer->isVisible(); }

void WeatherManager::UpdateThunder() {
  // The exchange comes first, so the chance is used up whether or not the flash is in view. One
  // that is out of view at this moment, or has no renderer, brings no sound, rumble, shake or
  // bounce, even if it comes into view later.
  if (!std::exchange(Thunder_hasBounced, true) && flashIsSeen()) Strike();
  const float progress = InverseLerp(0, Thunder_Duration, Thunder_CurrentTime);
  if (Thunder_CurrentTime >= Thunder_Duration) {
    Thunder_Active = false;
    PlanNextThunder();
    if (Thunder_Renderer) Thunder_Renderer->SetEnabled(false);
  } else {
    Thunder_CurrentTime += Time::delta();
  }
  if (!flashIsSeen()) return;
  // Fades in a straight line: 0.1 seconds into a duration of 0.4, progress is 0.25 and alpha 0.75.
  // The clock runs on while the flash is out of view, so it reappears as faint as it should be by
  // then.
  Thunder_Color.a = 1 - progress;
  Thunder_Renderer->OwnMaterial()->color = Thunder_Color;
}

void WeatherManager::Strike() const {
  const Bobo& player = *LevelSpecific::S->Bobo;
  if (SFX_Thunder) GameManager::SoundSystem->PlayW_SFX(SFX_Thunder, player.bodyTransform->position2(), 1);
  Vibrate(player, rumble_thunder, 0.5f);
  MakeVillagersBounce();
  LevelSpecific::S->BoboCam->Shake(Thunder_Duration, 2);
}

void WeatherManager::MakeVillagersBounce() const {
  for (const Ref<Villager> villager : LevelSpecific::S->VillagersInScene) {
    // The list may hold empty entries. Only villagers who are awake, outdoors, walking, in view
    // and not talking react, so the jump does not break into a conversation or another movement.
    if (!villager || villager->isSleeping || villager->isTalking || villager->CurrentHouse) continue;
    if (villager->state_Movement() != NPC::movementEnum::Walk || !villager->bodyRenderer->isVisible()) continue;
    villager->Jump(1);
    villager->Act(expressionEnum::surprised, Thunder_Duration * 0.5f, false);
  }
}

void WeatherManager::OnEnterHouse(House* /*house*/) {
  // A sunny day is not muffled.
  if (lowPassFilter && State != WeatherState::SUNNY) lowPassFilter->Set(true, muffleFade);
}

void WeatherManager::OnExitHouse(House* /*house*/) {
  // In any weather: the rain may have stopped while the player was inside.
  if (lowPassFilter) lowPassFilter->Set(false, muffleFade);
}

#include "services/input/RumbleInstance.h"

#include "core/GameManager.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace Bobolulu::Rumble {

RumbleInstance::RumbleInstance(AssetPtr<RumbleAsset> asset, float duration)
    : Asset(std::move(asset)),
      Duration(duration),
      isLooping(duration == infinity),
      StartTime(Time::now()),
      EndTime(StartTime + duration) {}

void RumbleInstance::Stop() { EndTime = std::min(EndTime, Time::now()); }

bool RumbleInstance::IsRumbling() const { return Time::now() >= StartTime && !HasEnded(); }

bool RumbleInstance::HasEnded() const { return Time::now() > EndTime; }

float RumbleInstance::GetNormalisedTime() const {
  const float elapsed = Time::now() - StartTime;
  if (!isLooping) return EndTime > StartTime ? elapsed / (EndTime - StartTime) : 1;
  const float period =
      GameManager::isConsole() ? Asset->Rumble_SWITCH.loop_timeSample : Asset->Rumble_ClassicGamepad.loop_timeSample;
  return period > 0 ? Repeat(elapsed, period) / period : 1;
}

void RumbleInstance::CompareStrength(Vec2& currentStrength) const {
  const bool console = GameManager::isConsole();
  const float time = GetNormalisedTime();
  const float force = multiplier * (console ? Asset->Rumble_SWITCH.GetForceAtTime(time)
                                            : Asset->Rumble_ClassicGamepad.GetForceAtTime(time));
  const RumbleType motors = console ? Asset->Rumble_SWITCH.motors : Asset->Rumble_ClassicGamepad.Motors;
  if (motors == RumbleType::LEFT || motors == RumbleType::BOTH) currentStrength.x = std::max(currentStrength.x, force);
  if (motors == RumbleType::RIGHT || motors == RumbleType::BOTH) currentStrength.y = std::max(currentStrength.y, force);
}

}  // namespace Bobolulu::Rumble

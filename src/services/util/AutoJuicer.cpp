/*
 * Adds passing offsets to a transform's local position, rotation and scale. A launch fills one
 * Channel and enables the component; then the callback that matches updateType advances the
 * running channels and writes the reference pose plus the sum of their offsets. The pose is
 * rebuilt from the reference each time, so offsets never accumulate, but other changes to the same
 * property are overwritten while one of its channels runs. Once no channel runs, the component
 * disables itself.
 */
#include "services/util/AutoJuicer.h"

#include "core/Tiers.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "services/util/Ease.h"

using engine::Vec3;

namespace {

// At a multiplier of 1 a full swing takes 2 pi / 25, about a quarter of a second.
constexpr float wiggleRadiansPerSecond = 25;

/// Gives the progress from before the step, so that a run shows both its 0 and its 1.
float Advance(AutoJuicer::Channel& channel, float deltaTime) {
  // The channel ends on the step after its time is used up. A duration of 0.5 in steps of 0.25
  // gives 0, 0.5 and then 1. A zero duration ends here at once and never reaches the division.
  if (channel.time >= channel.duration) {
    channel.isUpdating = false;
    return 1;
  }
  const float progress = channel.time / channel.duration;
  channel.time += deltaTime;
  return progress;
}

/// What is left of the channel's amplitude in this step.
Vec3 Decay(AutoJuicer::Channel& channel, float deltaTime) {
  // With linear easing, an amplitude of 0.2 at progress 0.25 leaves 0.15. An easing that ends at 1
  // leaves nothing, so the last step lands on the reference pose. One that overshoots 1 swings the
  // offset to the other side.
  return channel.add * (1 - AutoJuicer::GetEasing(Advance(channel, deltaTime), channel.easing));
}

Vec3 Jitter(Vec3 reach) {
  const float x = engine::Random().Range(-reach.x, reach.x);
  return {x, engine::Random().Range(-reach.y, reach.y), 0};
}

}  // namespace

void AutoJuicer::JuiceEffects::SingleEffect::Describe(engine::Type<SingleEffect>& description) {
  description.Field("type", &SingleEffect::type)
      .Field("amplitude", &SingleEffect::amplitude)
      .Field("duration", &SingleEffect::duration)
      .Field("speedMultiplier", &SingleEffect::speedMultiplier)
      .Field("juiceEasing", &SingleEffect::juiceEasing);
}

void AutoJuicer::JuiceEffects::SingleEffect::Launch(AutoJuicer& autoJuicer) const {
  switch (type) {
    case AnimationTypes::POSITION:
      return autoJuicer.Launch_Position(amplitude, duration, juiceEasing);
    case AnimationTypes::ROTATION:
      return autoJuicer.Launch_Rotation(amplitude, duration, juiceEasing);
    case AnimationTypes::SCALE:
      return autoJuicer.Launch_Scale(amplitude, duration, juiceEasing);
    case AnimationTypes::SHAKE:
      return autoJuicer.Launch_Shake(amplitude, duration, juiceEasing);
    case AnimationTypes::WIGGLE:
      return autoJuicer.Launch_Wiggle(amplitude, speedMultiplier, duration, juiceEasing);
    case AnimationTypes::JUMP_POS:
      return autoJuicer.Launch_PosJump(amplitude, duration);
    case AnimationTypes::CONST_SHAKE:
      return autoJuicer.Launch_ConstantShake(amplitude);
  }
  // Reached only by a type outside the enum. The default effect is a wiggle, which the switch
  // handles, so this calls itself just once.
  SingleEffect{}.Launch(autoJuicer);
}

void AutoJuicer::JuiceEffects::Describe(engine::Type<JuiceEffects>& type) {
  type.Field("autoJuicer", &JuiceEffects::autoJuicer).Field("effects", &JuiceEffects::effects);
}

void AutoJuicer::JuiceEffects::Launch() const {
  // Each kind has a single channel, so of two effects of the same kind in the list only the later
  // one plays. A list with effects needs autoJuicer set.
  for (const SingleEffect& effect : effects) effect.Launch(*autoJuicer);
}

void AutoJuicer::Describe(engine::Type<AutoJuicer>& type) {
  type.Order(Tier::Modules)
      .Field("animatedTransform", &AutoJuicer::animatedTransform)
      .Field("updateType", &AutoJuicer::updateType)
      .Field("useRefPosition", &AutoJuicer::useRefPosition)
      .Field("ref_startPosition", &AutoJuicer::ref_startPosition)
      .Field("useRefScale", &AutoJuicer::useRefScale)
      .Field("ref_startScale", &AutoJuicer::ref_startScale)
      .Field("useRefRotation", &AutoJuicer::useRefRotation)
      .Field("ref_startRotation", &AutoJuicer::ref_startRotation)
      .Field("posJump_UseCustomCurve", &AutoJuicer::posJump_UseCustomCurve)
      .Field("posJump_customCurve", &AutoJuicer::posJump_customCurve)
      .Action("KillAll", &AutoJuicer::KillAll);
}
ENGINE_COMPONENT(AutoJuicer);

// Progress is passed on as it comes, without clamping. Linear, like a value outside the enum,
// returns it unchanged.
float AutoJuicer::GetEasing(float val, EasingTypes easing) {
  switch (easing) {
    case EasingTypes::CUBIC_OUT:
      return Ease::OutCubic(val);
    case EasingTypes::CUBIC_IN:
      return Ease::InCubic(val);
    case EasingTypes::QUAD_OUT:
      return Ease::OutQuad(val);
    case EasingTypes::QUAD_IN:
      return Ease::InQuad(val);
    case EasingTypes::BACK_IN:
      return Ease::InBack(val);
    case EasingTypes::BACK_OUT:
      return Ease::OutBack(val);
    case EasingTypes::SPRING:
      return Ease::Spring(val);
    case EasingTypes::ELASTIC_IN:
      return Ease::InElastic(val);
    case EasingTypes::ELASTIC_OUT:
      return Ease::OutElastic(val);
    case EasingTypes::LINEAR:
      break;
  }
  return val;
}

// Reads the pose as it is now, so it should run while nothing plays: in mid-effect, the offset of
// that moment would become part of the resting pose.
void AutoJuicer::Initialize() {
  hasBeenInitialized_ = true;
  if (!animatedTransform) animatedTransform = &transform();
  if (!useRefPosition) ref_startPosition = animatedTransform->localPosition();
  if (!useRefScale) ref_startScale = animatedTransform->localScale();
  if (!useRefRotation) ref_startRotation = animatedTransform->localEuler();
}

void AutoJuicer::EnsureInitialized() {
  if (!hasBeenInitialized_) Initialize();
}

void AutoJuicer::Launch(Channel& channel, Vec3 amplitude, float duration, EasingTypes easing) {
  // The resting pose must be known before the first offset is written over it.
  EnsureInitialized();
  // Replaces the whole channel, so a relaunch discards what was left of the earlier run and does
  // not add to it.
  channel = {.isUpdating = true, .duration = duration, .time = 0, .add = amplitude, .easing = easing};
  SetEnabled(true);
}

void AutoJuicer::Launch_Position(Vec3 amplitude, float duration, EasingTypes easing) {
  Launch(position, amplitude, duration, easing);
}

void AutoJuicer::Launch_Rotation(Vec3 amplitude, float duration, EasingTypes easing) {
  Launch(rotation, amplitude, duration, easing);
}

void AutoJuicer::Launch_Scale(Vec3 amplitude, float duration, EasingTypes easing) {
  Launch(scale, amplitude, duration, easing);
}

void AutoJuicer::Launch_Shake(float amplitude_X, float amplitude_Y, float duration, EasingTypes easing) {
  Launch(shake, {amplitude_X, amplitude_Y, 0}, duration, easing);
}

void AutoJuicer::Launch_Shake(Vec3 amplitude, float duration, EasingTypes easing) {
  Launch_Shake(amplitude.x, amplitude.y, duration, easing);
}

void AutoJuicer::Launch_Wiggle(float amplitude_x, float amplitude_y, float speedMultiplier, float duration,
                               EasingTypes easing) {
  wiggle_speedMultiplier = speedMultiplier;
  Launch(wiggle, {amplitude_x, amplitude_y, 0}, duration, easing);
}

void AutoJuicer::Launch_Wiggle(Vec3 amplitude, float speedMultiplier, float duration, EasingTypes easing) {
  Launch_Wiggle(amplitude.x, amplitude.y, speedMultiplier, duration, easing);
}

void AutoJuicer::Launch_PosJump(Vec3 amplitude, float duration) {
  // The easing goes unused, since HopHeight shapes the raw progress itself.
  Launch(posJump, amplitude, duration, EasingTypes::LINEAR);
}

void AutoJuicer::Launch_ConstantShake(float amplitude_X, float amplitude_Y) {
  // The zero duration is never read: StepPosition uses this channel without advancing it, so the
  // shake lasts until it is killed.
  Launch(constantShake, {amplitude_X, amplitude_Y, 0}, 0, EasingTypes::LINEAR);
}

void AutoJuicer::Launch_ConstantShake(Vec3 amplitude) { Launch_ConstantShake(amplitude.x, amplitude.y); }

void AutoJuicer::KillAll() {
  // Without this, a call before the first launch could write a reference pose that was never taken
  // from the transform.
  EnsureInitialized();
  for (Channel* channel : {&position, &rotation, &scale, &shake, &wiggle, &posJump, &constantShake}) {
    channel->isUpdating = false;
  }
  animatedTransform->SetLocalPosition(ref_startPosition);
  animatedTransform->SetLocalEuler(ref_startRotation);
  animatedTransform->SetLocalScale(ref_startScale);
  SetEnabled(false);
}

// Each callback checks updateType, so time advances in only one of them. The unscaled choice keeps
// effects moving while game time is slowed or stopped.
void AutoJuicer::OnUpdate() {
  if (updateType == UpdateType::UPDATE) UpdateAnimations(engine::Time::delta());
  if (updateType == UpdateType::UNSCALED) UpdateAnimations(engine::Time::unscaledDelta());
}

void AutoJuicer::OnPhysicsStep() {
  if (updateType == UpdateType::PHYSICSSTEP) UpdateAnimations(engine::Time::step());
}

void AutoJuicer::OnAfterFrame() {
  if (updateType == UpdateType::AFTERFRAME) UpdateAnimations(engine::Time::delta());
}

void AutoJuicer::UpdateAnimations(float deltaTime) {
  const std::optional<Vec3> newPosition = StepPosition(deltaTime);
  const std::optional<Vec3> newRotation = StepRotation(deltaTime);
  const std::optional<Vec3> newScale = StepScale(deltaTime);
  // A channel that ends in this step still returns its final pose, so the component is disabled
  // one update later, after that pose has been written.
  if (!newPosition && !newRotation && !newScale) SetEnabled(false);
  // Only properties with a running channel are written, which leaves the others free for other
  // code to move.
  if (newPosition) animatedTransform->SetLocalPosition(*newPosition);
  if (newRotation) animatedTransform->SetLocalEuler(*newRotation);
  if (newScale) animatedTransform->SetLocalScale(*newScale);
}

std::optional<Vec3> AutoJuicer::StepPosition(float deltaTime) {
  if (!posJump.isUpdating && !position.isUpdating && !shake.isUpdating && !constantShake.isUpdating) return {};
  Vec3 pose = ref_startPosition;
  // Advance moves the channel's clock, so each channel may be advanced only once in a step.
  if (posJump.isUpdating) pose += engine::WithZ(posJump.add) * HopHeight(Advance(posJump, deltaTime));
  if (position.isUpdating) pose += Decay(position, deltaTime);
  if (shake.isUpdating) pose += Jitter(Decay(shake, deltaTime));
  if (constantShake.isUpdating) pose += Jitter(constantShake.add);
  return pose;
}

std::optional<Vec3> AutoJuicer::StepRotation(float deltaTime) {
  if (!rotation.isUpdating) return {};
  return ref_startRotation + Decay(rotation, deltaTime);
}

std::optional<Vec3> AutoJuicer::StepScale(float deltaTime) {
  if (!scale.isUpdating && !wiggle.isUpdating) return {};
  Vec3 pose = ref_startScale;
  if (scale.isUpdating) pose += Decay(scale, deltaTime);
  if (wiggle.isUpdating) {
    const Vec3 reach = Decay(wiggle, deltaTime);
    // Decay has already moved the time on, so the first step of 0.02 seconds gives a phase of 0.5
    // at a multiplier of 1. Sine and cosine are a quarter turn apart, so x and y do not peak
    // together.
    const float phase = wiggle.time * wiggleRadiansPerSecond * wiggle_speedMultiplier;
    pose += reach * Vec3(std::sin(phase), std::cos(phase), 0);
  }
  return pose;
}

// The built-in hop rises from 0 to 0.25 at half progress and falls back to 0; a quarter of the way
// through it is at about 0.07. A custom curve is used unscaled, and must end at 0 for the hop to
// land on the reference pose.
float AutoJuicer::HopHeight(float progress) const {
  if (posJump_UseCustomCurve) return posJump_customCurve.Evaluate(progress);
  return 0.25f * (1 - std::abs(std::cos(engine::pi * progress)));
}

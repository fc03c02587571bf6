/*
 * Switches with a cap that is pushed in by a kick. The kick module's signal calls OnPushed, where
 * each concrete class decides whether to accept the kick, turns the switch and enables the
 * component. OnPhysicsStep then moves the cap between its two rest points and disables the
 * component when there is nothing left to do. The state of the cap is kept apart from isOn, so a
 * cap can be up while its switch is still on.
 */
#include "world/switches/CapButtons.h"

#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "services/sound/SoundSystem.h"
#include "world/Glide.h"

using namespace engine;

void CapButton::Describe(Type<CapButton>& type) {
  type.Base<BaseButton>()
      .Required("km", &CapButton::km)
      .Required("rb", &CapButton::rb)
      .Field("selfTransform", &CapButton::selfTransform)
      .Field("normalPosition", &CapButton::normalPosition)
      .Field("pushedPosition", &CapButton::pushedPosition)
      .Field("SFX_ButtonPushed", &CapButton::SFX_ButtonPushed);
}

void CapButton::OnCreate() {
  // CapPoint dereferences this, so it has to be set before the cap first moves.
  if (!selfTransform) selfTransform = &transform();
}

void CapButton::OnStart() {
  // The base class records the starting state here, and its Reset needs that to know where to
  // return.
  BaseButton::OnStart();
  km->Event_Kicked.Add(this, &CapButton::OnPushed);
}

Vec2 CapButton::CapPoint(float depth) const {
  // The blend is done in local space and converted on each call, so the cap follows its parent
  // space if that moves. With the default points, a depth of 0.5 gives a local x of -0.1375.
  return XY(selfTransform->PointToWorld(Lerp(normalPosition, pushedPosition, depth)));
}

void CapButton::MoveCap(float depth) { rb->MovePosition(CapPoint(depth)); }

void SpringButton::Describe(Type<SpringButton>& type) { type.Base<CapButton>(); }

// Runs the cap through PUSHED, UNPUSHED and SLEEPING. The sleeping step is the last one: it puts
// the cap at the top, disables the component and tells the subclass that the cap is at rest.
void SpringButton::OnPhysicsStep() {
  if (CurrentState == Button_AnimState::SLEEPING) {
    CurrentTime = 0;
    MoveCap(0);
    SetEnabled(false);
    OnCapAtRest();
    return;
  }
  const bool sinking = CurrentState == Button_AnimState::PUSHED;
  const float duration = sinking ? 0.175f : 0.35f;
  const float progress = CurrentTime / duration;
  MoveCap(sinking ? progress : 1 - progress);
  // The cap has already been moved for this step, so the end position is applied before the state
  // changes. Going down takes 0.175 seconds and coming up twice that.
  if (CurrentTime < duration) {
    CurrentTime = MoveTowards(CurrentTime, duration, Time::step());
  } else {
    CurrentState = sinking ? Button_AnimState::UNPUSHED : Button_AnimState::SLEEPING;
    CurrentTime = 0;
  }
}

void SimpleButton::Describe(Type<SimpleButton>& type) { type.Base<SpringButton>(); }
ENGINE_COMPONENT(SimpleButton);

void SimpleButton::OnPushed(NPC*, Vec2, Vec2) {
  // Turn would refuse a locked switch by itself, but the cap would still dip and the sound play,
  // so the lock is tested here too.
  if (!canBeActivated || CurrentState != Button_AnimState::SLEEPING) return;
  CurrentState = Button_AnimState::PUSHED;
  CurrentTime = 0;
  TurnIt_ON(false);
  GameManager::SoundSystem->PlayW_SFX(SFX_ButtonPushed, selfTransform->position2());
  SetEnabled(true);
}

void ButtonDoubleState::Describe(Type<ButtonDoubleState>& type) { type.Base<SpringButton>(); }
ENGINE_COMPONENT(ButtonDoubleState);

void ButtonDoubleState::OnPushed(NPC*, Vec2, Vec2) {
  // The flag stays set until OnCapAtRest clears it, so a kick during the dip or the return is
  // dropped, not queued.
  if (isMoving) return;
  isOn = !isOn;
  Turn(isOn, false);
  OnPush_Animation(false);
}

void ButtonDoubleState::OnPush_Animation(bool) {
  if (SFX_ButtonPushed) GameManager::SoundSystem->PlayW_SFX(SFX_ButtonPushed);
  CurrentState = Button_AnimState::PUSHED;
  isMoving = true;
  SetEnabled(true);
}

void ButtonDoubleState::OnUnpushed_Animation(bool instant) {
  // An instant release puts the cap straight at the top and needs no physics steps. Otherwise the
  // cycle is entered at its second half, the way up.
  CurrentState = instant ? Button_AnimState::SLEEPING : Button_AnimState::UNPUSHED;
  CurrentTime = 0;
  isMoving = !instant;
  if (instant) {
    rb->SetPosition(CapPoint(0));
  } else {
    SetEnabled(true);
  }
}

void SingleUseButton::Describe(Type<SingleUseButton>& type) {
  type.Base<CapButton>()
      .Field("buttonCollider", &SingleUseButton::buttonCollider)
      .Field("CurrentState", &SingleUseButton::CurrentState)
      .Action("Rearm", &SingleUseButton::Reset)
      .Action("Disable", &SingleUseButton::Disable)
      .Action("Enable", &SingleUseButton::Enable);
}
ENGINE_COMPONENT(SingleUseButton);

void SingleUseButton::OnPushed(NPC*, Vec2, Vec2) {
  // Disable uses the same state as a real push, so this also turns away kicks on a locked cap.
  if (CurrentState == SingleButtonState::PUSHED) return;
  // The state is set before the signal goes out. A listener that calls Reset in response then
  // finds the button pushed and can re-arm it, and nothing afterwards sends the cap down again.
  SendCap(SingleButtonState::PUSHED);
  TurnIt_ON(false);
  GameManager::SoundSystem->PlayW_SFX(SFX_ButtonPushed);
}

void SingleUseButton::Reset() {
  // A cap that Disable locked has isOn false, so it stays down here; Enable is what lifts it.
  if (!isOn || CurrentState == SingleButtonState::UNPUSHED) return;
  TurnIt_OFF(false);
  // Turn leaves isOn as it is while canBeActivated is false, so it is cleared here as well.
  isOn = false;
  SendCap(SingleButtonState::UNPUSHED);
}

void SingleUseButton::Enable() {
  if (!isOn || CurrentState != SingleButtonState::PUSHED) SendCap(SingleButtonState::UNPUSHED);
}

void SingleUseButton::SendCap(SingleButtonState state) {
  CurrentState = state;
  SetEnabled(true);
}

void SingleUseButton::OnPhysicsStep() {
  // The target is worked out anew each step from the state, so a change of state halfway simply
  // turns the cap round.
  if (Glide(*rb, CapPoint(CurrentState == SingleButtonState::PUSHED ? 1 : 0), 10)) SetEnabled(false);
}

void ButtonTimed::Describe(Type<ButtonTimed>& type) {
  type.Base<CapButton>()
      .Field("IntervalDuration", &ButtonTimed::IntervalDuration)
      .Field("IntervalCount", &ButtonTimed::IntervalCount)
      .Field("AnimationDuration", &ButtonTimed::AnimationDuration)
      .Field("SFX_IntervalDone", &ButtonTimed::SFX_IntervalDone)
      .Field("SFX_NextInterval", &ButtonTimed::SFX_NextInterval)
      .Field("CurrentState", &ButtonTimed::CurrentState)
      .Action("Pushed", &ButtonTimed::Pushed);
}
ENGINE_COMPONENT(ButtonTimed);

void ButtonTimed::OnPushed(NPC*, Vec2, Vec2) {
  if (canBeActivated && CurrentState == TimedButtonState::RESTING) Pushed(false);
}

void ButtonTimed::Pushed(bool instant) {
  TurnIt_ON(instant);
  OnPush_Animation(instant);
}

void ButtonTimed::OnPush_Animation(bool) {
  ClearCounters();
  CurrentState = TimedButtonState::PUSHING;
  SetEnabled(true);
}

// Goes from PUSHING to WAITING, UNPUSHED and RESTING, one state per step at most. The ticks
// already run while the cap goes down, so with the defaults the switch stays on for about 5
// seconds in all, not 5.5.
void ButtonTimed::OnPhysicsStep() {
  switch (CurrentState) {
    case TimedButtonState::RESTING:
      ClearCounters();
      SetEnabled(false);
      break;
    case TimedButtonState::PUSHING:
      if (SlideCap(0, 1)) {
        CurrentState = TimedButtonState::WAITING;
        AnimationCurrentTime = 0;
      } else {
        // The result can be ignored: if the ticks run out during the slide, the first WAITING step
        // finds the count full and expires.
        CountIntervals();
      }
      break;
    case TimedButtonState::WAITING:
      if (CountIntervals()) Expire();
      break;
    case TimedButtonState::UNPUSHED:
      if (SlideCap(1, 0)) CurrentState = TimedButtonState::RESTING;
      break;
  }
}

void ButtonTimed::ClearCounters() {
  CurrentIntervalTime = 0;
  CurrentIntervalCount = 0;
  AnimationCurrentTime = 0;
}

bool ButtonTimed::SlideCap(float from, float to) {
  // Arrival is tested before the time advances, so the end position is applied by a call of its
  // own. It also keeps a zero AnimationDuration away from the division. Sliding from 1 to 0 over
  // 0.5 seconds, a time of 0.125 gives a depth of 0.75.
  const bool arrived = AnimationCurrentTime >= AnimationDuration;
  MoveCap(arrived ? to : Lerp(from, to, AnimationCurrentTime / AnimationDuration));
  AnimationCurrentTime = MoveTowards(AnimationCurrentTime, AnimationDuration, Time::step());
  return arrived;
}

bool ButtonTimed::CountIntervals() {
  // This looks at the count before adding to it, so the end is reported one step after the last
  // tick and its sound. An IntervalCount of 0 is done at once.
  if (CurrentIntervalCount == IntervalCount) return true;
  CurrentIntervalTime += Time::step();
  if (CurrentIntervalTime >= IntervalDuration) {
    CurrentIntervalTime = 0;
    ++CurrentIntervalCount;
    if (SFX_NextInterval) GameManager::SoundSystem->PlayW_SFX(SFX_NextInterval);
  }
  return false;
}

void ButtonTimed::Expire() {
  if (SFX_IntervalDone) GameManager::SoundSystem->PlayW_SFX(SFX_IntervalDone);
  // SlideCap uses the same clock for the way up, which has to begin at 0.
  AnimationCurrentTime = 0;
  TurnIt_OFF(false);
  CurrentState = TimedButtonState::UNPUSHED;
}

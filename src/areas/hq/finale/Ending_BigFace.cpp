/*
 * Animates a face through three independent movements, run in turn by OnUpdate: eyes that chase a
 * target, eyelids, and the room's colour. Open, Close and SwitchColor only set a goal and raise a
 * flag, and the matching step lowers the flag when it gets there. The dialogue module's events,
 * hooked up in OnStart, drive the colour and the mouth. A face that starts closed is disabled
 * until one of those three calls wakes it.
 */
#include "areas/hq/finale/Ending_BigFace.h"

#include "characters/camera/BoboCamera.h"
#include "characters/face/Expression.h"
#include "characters/face/NewMouth.h"
#include "core/LevelSpecific.h"
#include "engine/content/Type.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "progress/dialogue/dialogueModule.h"
#include "services/util/SimpleMotion.h"

using namespace engine;
using Self = Ending_BigFace;

namespace {

constexpr float madShakeTime = 0.5f, madShakeMagnitude = 1.25f;
constexpr float madColorTime = 0.2f, moodColorTime = 1;

}  // namespace

void Self::Describe(Type<Self>& type) {
  type.Required("eyesWrapper", &Self::eyesWrapper)
      .Required("smr_room", &Self::smr_room)
      .Field("limit_X", &Self::limit_X)
      .Field("limit_Y", &Self::limit_Y)
      .Field("eyesSpeed", &Self::eyesSpeed)
      .Required("transform_eyesParent", &Self::transform_eyesParent)
      .Field("lookTarget", &Self::lookTarget)
      .Required("perlin", &Self::perlin)
      .Field("eyeLids_speed", &Self::eyeLids_speed)
      .Field("isOpen", &Self::isOpen)
      .Required("dm", &Self::dm)
      .Field("mouth", &Self::mouth)
      .Field("color_neutral", &Self::color_neutral)
      .Field("color_mad", &Self::color_mad)
      .Field("color_excited", &Self::color_excited)
      .Field("color_sad", &Self::color_sad)
      .Field("colorLerp_duration", &Self::colorLerp_duration)
      .Action("Open", &Self::Open)
      .Action("Close", &Self::Close);
}
ENGINE_COMPONENT(Ending_BigFace);

void Self::OnStart() {
  mat = smr_room->OwnMaterial();
  // Fades start from col, so it has to match the material before the first one.
  col = mat->color;
  defaultEyesPos = currentEyesPos = eyesWrapper->position();
  eyeLids_lerp = isOpen ? 1 : 0;
  perlin->SetEnabled(isOpen);
  if (!isOpen) SetEnabled(false);
  // Drawn here because a closed face gets no update to do it.
  ShowEyelids();
  dm->Event_Act.Add(this, &Self::OnRoomAct);
  dm->Event_SpeechStart.Add(this, &Self::OnRoomSpeechStart);
  dm->Event_SpeechEnd.Add(this, &Self::OnRoomSpeedEnd);
}

void Self::Open() {
  SetEnabled(true);
  perlin->SetEnabled(true);
  isOpen = true;
  isUpdatingEyelids = true;
}

void Self::Close() {
  SetEnabled(true);
  // The perlin motion is left running, as MoveEyelids stops it only once the lids are shut.
  isOpen = false;
  isUpdatingEyelids = true;
}

void Self::OnRoomAct(expressionEnum expression) {
  switch (expression) {
    case expressionEnum::mad:
      LevelSpecific::S->BoboCam->Shake(madShakeTime, madShakeMagnitude);
      return SwitchColor(color_mad, madColorTime);
    case expressionEnum::excited:
      return SwitchColor(color_excited, moodColorTime);
    case expressionEnum::sad:
      return SwitchColor(color_sad, moodColorTime);
    default:
      return SwitchColor(color_neutral, moodColorTime);
  }
}

void Self::SwitchColor(Color color, float duration) {
  // Starting from the colour now on show lets a new mood cut into a running fade without a jump.
  oldColor = col;
  newColor = color;
  colorLerp_duration = duration;
  colorLerp_currentTime = 0;
  isUpdatingColor = true;
  SetEnabled(true);
}

// The room has no face of its own to babble with: its mouth moves while its bubble types.
void Self::OnRoomSpeechStart() {
  if (mouth) mouth->Babble();
}

void Self::OnRoomSpeedEnd() {
  if (mouth) mouth->Close();
}

void Self::OnUpdate() {
  const float dt = Time::delta();
  FollowTarget(dt);
  if (isUpdatingEyelids) MoveEyelids(dt);
  if (isUpdatingColor) FadeColor(dt);
}

void Self::FollowTarget(float dt) {
  Vec3 target = defaultEyesPos;
  if (lookTarget) {
    const Vec3 wanted = lookTarget->position();
    // Kept around the rest position: resting at x 10 with a limit of 0.5, a target at x 14 draws
    // the eyes to 10.5 at most. The depth stays that of the rest position.
    target.x = Clamp(wanted.x, defaultEyesPos.x - limit_X, defaultEyesPos.x + limit_X);
    target.y = Clamp(wanted.y, defaultEyesPos.y - limit_Y, defaultEyesPos.y + limit_Y);
  }
  // Covers a share of the remaining distance: speed 5 over a frame of 0.02 gives a tenth. The
  // clamp keeps a frame longer than 0.2 from overshooting.
  currentEyesPos = Lerp(eyesWrapper->position(), target, Clamp01(eyesSpeed * dt));
  eyesWrapper->SetPosition(currentEyesPos);
}

void Self::MoveEyelids(float dt) {
  if (isOpen) {
    eyeLids_lerp += eyeLids_speed * dt;
    if (eyeLids_lerp >= 1) {
      eyeLids_lerp = 1;
      isUpdatingEyelids = false;
    }
  } else {
    eyeLids_lerp -= eyeLids_speed * dt;
    if (eyeLids_lerp <= 0) {
      eyeLids_lerp = 0;
      isUpdatingEyelids = false;
      perlin->SetEnabled(false);
      currentEyesPos = defaultEyesPos;
      eyesWrapper->SetPosition(defaultEyesPos);
    }
  }
  ShowEyelids();
}

// With the lids a quarter open the weight is 0.75 * 100 = 75.
void Self::ShowEyelids() { smr_room->blendWeights.x = (1 - eyeLids_lerp) * closedLids; }

void Self::FadeColor(float dt) {
  // A duration of zero counts as finished, which avoids the division and lands on the new colour
  // at once.
  float progress = colorLerp_duration > 0 ? colorLerp_currentTime / colorLerp_duration : 1;
  if (progress >= 1) {
    progress = 1;
    isUpdatingColor = false;
  } else {
    colorLerp_currentTime += dt;
  }
  col = Lerp(oldColor, newColor, Clamp01(progress));
  mat->color = col;
}

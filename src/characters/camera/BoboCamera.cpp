/*
 * Splits the camera into a rig that holds its place in the world and the camera itself as the
 * rig's child, so that following and shaking write different transforms. MoveRig and InstantResize
 * also record lastPosition and lastSize, the state that later updates go on from. Bounds and
 * influence points are merely kept in lists here, for the subclasses' updates to read.
 * ClampToWorldBounds works with the view rect of the last UpdateRect, so that has to run first.
 */
#include "characters/camera/BoboCamera.h"

#include "characters/camera/BoboCam_PositionInfluence.h"
#include "characters/camera/CamBounds.h"
#include "characters/camera/ColorBlindFilter.h"
#include "core/LevelSpecific.h"
#include "core/Tiers.h"
#include "core/persistence/Settings.h"
#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "services/util/WorldBounds.h"

using namespace engine;

void BoboCamera::Describe(Type<BoboCamera>& type) {
  type.Order(Tier::Players)
      .Field("useWorldBounds", &BoboCamera::useWorldBounds)
      .Field("shouldFollow", &BoboCamera::shouldFollow)
      .Field("offset", &BoboCamera::offset)
      .Field("shakeFrequency", &BoboCamera::shakeFrequency)
      .Action("SetManual", &BoboCamera::SetManual)
      .Action("StartShake", &BoboCamera::StartShake)
      .Action("StopShake", &BoboCamera::StopShake)
      .Action("SetDefaultSize", &BoboCamera::SetDefaultSize)
      .Action("ClearCamBounds", &BoboCamera::ClearCamBounds);
}
ENGINE_COMPONENT(BoboCamera);

void BoboCamera::OnCreate() {
  trueCamTransform = &transform();
  camComp = &object().Require<Camera>();
  lastSize = sizeOnStart = camComp->orthographicSize;

  // The rig takes over the camera's place before the camera becomes its child at local zero, the
  // rest position that every shake returns to. GetStartPosition is virtual and its overrides read
  // camRig, trueCamTransform and camComp, so all three must be set by then.
  camRig = &Object::Create("Camera", transform().parent()).transform();
  camRig->SetPosition(transform().position());
  transform().SetParent(&*camRig);
  transform().SetLocalPosition(Vec3(0));
  camRig->SetPosition(GetStartPosition());
  camRig->SetParent(nullptr);
  lastPosition = camRig->position();
}

Vec3 BoboCamera::GetStartPosition() { return camRig->position(); }

void BoboCamera::SetManual(bool manual) {
  // Only a change of mode acts, so a repeated call with false doesn't overwrite the last position
  // and size.
  if (manual != _isManual) manual ? EnableManualMode() : DisableManualMode();
}

void BoboCamera::DisableManualMode() {
  _isManual = false;
  lastPosition = camRig->position();
  // Easing that starts from lastSize would otherwise jump back to the size from before manual
  // mode.
  lastSize = camComp->orthographicSize;
}

void BoboCamera::UpdateRect() {
  // The orthographic size is half the view's height: size 9 at an aspect of 2 gives a view 36 wide
  // and 18 high.
  const float height = 2 * camComp->orthographicSize;
  _camRect = Rect::Around(trueCamTransform->position2(), {height * camComp->aspect(), height});
}

bool BoboCamera::Contains(Vec2 point) const {
  // Points exactly on the right or top edge count as out of view.
  return _camRect.Contains(point) && point.x < _camRect.max.x && point.y < _camRect.max.y;
}

bool BoboCamera::IsVisible(const Rect& bounds) const {
  return Contains(bounds) || Contains(bounds.center()) || Contains(Vec2(bounds.min.x, bounds.max.y)) ||
         Contains(Vec2(bounds.max.x, bounds.min.y));
}

void BoboCamera::InstantResize(float size) { lastSize = camComp->orthographicSize = size; }

void BoboCamera::InstantMove(Vec2 position, bool withOffset) {
  MoveRig(shouldFollow && withOffset ? position + XY(offset) : position);
}

void BoboCamera::MoveRig(Vec2 position) {
  camRig->SetPosition2(position);
  lastPosition = camRig->position();
}

void BoboCamera::PublishPosition() const {
  Shader::globals().SetVector("_CameraPosition", Vec4(trueCamTransform->position(), 0));
}

void BoboCamera::InstantBounds(CamBounds* bounds) {
  // The bounds become current first, so later updates keep to the place and size that are set here
  // at once.
  RegisterCamBounds(bounds);
  InstantMove(bounds->position(), false);
  InstantResize(bounds->GetSize());
}

void BoboCamera::ClampToWorldBounds(Vec2& position) const {
  if (!useWorldBounds || !LevelSpecific::S || !LevelSpecific::S->worldBounds) return;
  const Rect world = LevelSpecific::S->worldBounds->bounds;
  // The centre has to stay half a view away from each edge: in a world from 0 to 100, a view 36
  // wide keeps x between 18 and 82.
  const Vec2 half = _camRect.extents();
  position = {Clamp(position.x, world.min.x + half.x, world.max.x - half.x),
              Clamp(position.y, world.min.y + half.y, world.max.y - half.y)};
}

void BoboCamera::RegisterCamBounds(CamBounds* bounds) {
  // Bounds that are already listed keep their place: after A, B and A again, B is still current.
  if (std::ranges::count(camBoundsList, Ref(bounds)) == 0) camBoundsList.push_back(bounds);
  camBounds = camBoundsList.back();
}

void BoboCamera::UnregisterCamBounds(CamBounds* bounds) {
  std::erase(camBoundsList, Ref(bounds));
  camBounds = camBoundsList.empty() ? nullptr : camBoundsList.back();
}

void BoboCamera::ClearCamBounds() {
  camBoundsList.clear();
  camBounds = nullptr;
}

CamBounds* BoboCamera::GetCurrentCamBounds() const { return camBounds.get(); }

void BoboCamera::RegisterPositionInfluencePoint(BoboCam_PositionInfluence* point) {
  if (std::ranges::count(PosInfluencePoints, Ref(point)) == 0) PosInfluencePoints.push_back(point);
}

void BoboCamera::UnregisterPositionInfluencePoint(BoboCam_PositionInfluence* point) {
  std::erase(PosInfluencePoints, Ref(point));
}

void BoboCamera::Shake(float time, float magnitude) {
  lastShakeDuration = time;
  // A shake longer than what is left of the current one brings its own magnitude; any other adds
  // 1. From rest, Shake(1, 4) sets 4; Shake(0.5, 9) with 0.8 left makes that 5 and keeps the 0.8.
  shakeMagnitude = time > shakeDuration ? magnitude : shakeMagnitude + 1;
  shakeDuration = std::max(shakeDuration, time);
  StartSequence(_Shake());
}

Sequence BoboCamera::_Shake() {
  while (shakeDuration > 0) {
    const float strength = lastShakeDuration > 0 ? shakeDuration / lastShakeDuration : 0;
    trueCamTransform->SetLocalPosition(WithZ(PerlinShake(shakeFrequency, shakeMagnitude) * strength));
    shakeDuration -= Time::delta();
    co_await NextFrame;
  }
  // The last frame's offset would otherwise stay on the camera.
  trueCamTransform->SetLocalPosition(Vec3(0));
}

void BoboCamera::StartShake(float magnitude) {
  longShakeMagnitude = magnitude;
  // One sequence serves all calls while it runs, since it reads the magnitude anew each frame.
  if (!std::exchange(isLongShaking, true)) StartSequence(_LongShake());
}

Sequence BoboCamera::_LongShake() {
  while (isLongShaking) {
    trueCamTransform->SetLocalPosition(WithZ(PerlinShake(shakeFrequency, longShakeMagnitude)));
    co_await NextFrame;
  }
  trueCamTransform->SetLocalPosition(Vec3(0));
}

void BoboCamera::StopShake(bool instant) {
  isLongShaking = false;
  // Without this, the camera is centred only when the sequence next resumes and sees the flag.
  if (instant) trueCamTransform->SetLocalPosition(Vec3(0));
}

Vec2 BoboCamera::PerlinShake(float frequency, float magnitude) {
  if (!Settings::S().allowScreenshake) return {0, 0};
  const float t = Time::now() * frequency;
  // Noise between 0 and 1 is centred on zero, so each axis moves by at most half the magnitude.
  // The axes sample different lines of the noise and so move independently.
  return (Vec2(Clamp01(Perlin(t, 0)), Clamp01(Perlin(0, t))) - 0.5f) * magnitude;
}

void BoboCamera::AddColourBlindFilter() { object().Add<ColorBlindFilter>(); }

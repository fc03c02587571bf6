/*
 * Drives four props that don't depend on each other. Three animate in `OnUpdate` and use their own
 * enabled state as the switch: the stone wakes on `Explode`, the light follows its visibility
 * detector, and the ray wakes on `Open` or `Close` and sleeps once it reaches its goal. The disco
 * house has no update; it swaps the world's music for its own and back.
 */
#include "areas/forest/Forest_Props.h"

#include <algorithm>
#include <cmath>

#include "core/LevelSpecific.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "services/sound/SimpleAudioSource.h"
#include "services/util/VisibilityDetector.h"

using namespace engine;

void Forest_BigStone::Describe(Type<Forest_BigStone>& type) {
  using Self = Forest_BigStone;
  type.Required("BigRockTransform", &Self::BigRockTransform)
      .Field("DebrisRB", &Self::DebrisRB)
      .Field("DebrisRenderer", &Self::DebrisRenderer)
      .Required("particles", &Self::particles)
      .Field("DebrisMaxVelocity", &Self::DebrisMaxVelocity)
      .Field("pause", &Self::pause)
      .Field("debrisColor", &Self::debrisColor)
      .Action("Explode", &Self::Explode);
}
ENGINE_COMPONENT(Forest_BigStone);

void Forest_BigStone::Validate(Problems& problems) const {
  // `Explode` walks both lists with one index, so a renderer list shorter than the body list would
  // be read past its end.
  if (DebrisRB.size() != DebrisRenderer.size()) problems.Add("DebrisRB and DebrisRenderer must list the same pieces");
}

void Forest_BigStone::OnStart() {
  // The first piece's colour replaces the one set on the component; with no renderers the set
  // colour stays.
  if (!DebrisRenderer.empty()) debrisColor = DebrisRenderer.front()->color;
  for (const Ref<Renderer> piece : DebrisRenderer) piece->SetEnabled(false);
  for (const Ref<Body> piece : DebrisRB) piece->SetSimulated(false);
  ApplyDebrisColor();
  // Sleeps until `Explode`, or the pause would start counting with the scene and the object would
  // fade and destroy itself unasked.
  SetEnabled(false);
}

void Forest_BigStone::Explode() {
  BigRockTransform->Destroy();
  particles->Play();
  for (size_t i = 0; i < DebrisRB.size(); ++i) {
    DebrisRenderer[i]->SetEnabled(true);
    const float m = DebrisMaxVelocity;
    DebrisRB[i]->SetVelocity({Random().Range(-m, m), Random().Range(-m, m)});
    DebrisRB[i]->SetSimulated(true);
  }
  CurrentTime = 0;
  SetEnabled(true);
}

void Forest_BigStone::OnUpdate() {
  if (CurrentTime >= pause) {
    // Alpha falls by 1 a second, so with a pause of 1 and an opaque start the pieces last about
    // two seconds.
    debrisColor.a -= Time::delta();
    ApplyDebrisColor();
    if (debrisColor.a <= 0) {
      object().Destroy();
      return;
    }
  }
  CurrentTime += Time::delta();
}

void Forest_BigStone::ApplyDebrisColor() {
  for (const Ref<Renderer> piece : DebrisRenderer) piece->color = debrisColor;
}

void Forest_Club_Light::Describe(Type<Forest_Club_Light>& type) {
  using Self = Forest_Club_Light;
  type.Required("projector", &Self::projector)
      .Required("vd", &Self::vd)
      .Field("minAngle", &Self::minAngle)
      .Field("maxAngle", &Self::maxAngle)
      .Field("speed", &Self::speed)
      .Field("currentRot", &Self::currentRot);
}
ENGINE_COMPONENT(Forest_Club_Light);

void Forest_Club_Light::OnStart() {
  randomOffset = Random().Value() * 10;
  vd->Event_OnVisibilityChange.Add(this, &Forest_Club_Light::OnVisibilityChange);
  // Reads the present state by hand, so the light is right before the first visibility event
  // comes.
  SetEnabled(vd->isVisible);
  SetRotation();
}

void Forest_Club_Light::SetRotation() {
  const float x = Time::now() * speed + randomOffset;
  // A triangle wave from 0 to 1 and back as x grows by 2: x = 0 gives 0, 0.5 gives 0.5, 1 gives 1
  // and 1.5 gives 0.5 again. With the default angles those are -25, 0, 25 and 0.
  currentLerp = 1 - std::abs(std::fmod(x, 2.f) - 1);
  currentRot.z = minAngle + (maxAngle - minAngle) * currentLerp;
  projector->SetLocalEuler(currentRot);
}

void Forest_DiscoHouse::Describe(Type<Forest_DiscoHouse>& type) {
  using Self = Forest_DiscoHouse;
  type.Required("audioSource", &Self::audioSource)
      .Action("StartMusic", &Self::StartMusic)
      .Action("StopMusic", &Self::StopMusic);
}
ENGINE_COMPONENT(Forest_DiscoHouse);

void Forest_DiscoHouse::StartMusic() {
  LevelSpecific::S->StopWorldMusic(1.5f);
  audioSource->Play(3);
}

void Forest_DiscoHouse::StopMusic() {
  LevelSpecific::S->ResumeWorldMusic(3);
  audioSource->Stop(1.5f);
}

void Forest_RobotCheckRay::Describe(Type<Forest_RobotCheckRay>& type) {
  using Self = Forest_RobotCheckRay;
  type.Required("meshRendo", &Self::meshRendo)
      .Required("selfTransform", &Self::selfTransform)
      .Field("FullScale", &Self::FullScale)
      .Field("NoScale", &Self::NoScale)
      .Action("Open", &Self::Open)
      .Action("Close", &Self::Close);
}
ENGINE_COMPONENT(Forest_RobotCheckRay);

void Forest_RobotCheckRay::OnStart() {
  CurrentScale = NoScale;
  selfTransform->SetLocalScale(CurrentScale);
  meshRendo->SetEnabled(false);
  SetEnabled(false);
}

void Forest_RobotCheckRay::Open(int targetDirection) {
  // The size is taken without its sign first, so repeated calls don't flip the side: 2 becomes -2
  // for direction -1, then 2 again for direction 0.
  FullScale.x = targetDirection < 0 ? -std::abs(FullScale.x) : std::abs(FullScale.x);
  shouldOpen = true;
  meshRendo->SetEnabled(true);
  SetEnabled(true);
}

void Forest_RobotCheckRay::Close() {
  shouldOpen = false;
  // The update went to sleep when the ray finished opening, so it has to be woken to shrink it.
  // The mesh stays on until then.
  SetEnabled(true);
}

void Forest_RobotCheckRay::OnUpdate() {
  const Vec3 goal = shouldOpen ? FullScale : NoScale;
  // Covers a share of the remaining distance: a quarter in a frame of 1/60 s. The clamp stops a
  // long frame, say 0.1 s with its share of 1.5, from overshooting.
  CurrentScale = Lerp(CurrentScale, goal, std::clamp(Time::delta() * 15, 0.f, 1.f));
  // Such an approach only creeps up on its goal, so it snaps when x and y are both within 0.05; z
  // isn't tested but snaps along.
  if (std::abs(CurrentScale.x - goal.x) <= 0.05f && std::abs(CurrentScale.y - goal.y) <= 0.05f) {
    CurrentScale = goal;
    SetEnabled(false);
    if (!shouldOpen) meshRendo->SetEnabled(false);
  }
  selfTransform->SetLocalScale(CurrentScale);
}

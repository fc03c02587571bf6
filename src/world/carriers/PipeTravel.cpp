/*
 * Carries a player through a pipe as a kinematic body while a shader bulge follows. Either mouth's
 * action calls Launch, which starts one sequence: swallow, travel along the nodes, spit out. The
 * mouths stay disabled from the first stage to the last, so a second trip can't start in between.
 * The stages share the pipe's material, through which the bulge is placed and sized.
 */
#include "world/carriers/PipeTravel.h"

#include "characters/Bobo.h"
#include "characters/LegSystem.h"
#include "characters/NPC.h"
#include "characters/Players.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "services/input/RumbleAsset.h"
#include "services/input/RumbleInstance.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"
#include "services/util/Tween.h"

using namespace engine;

namespace {

/// The bulge flattens over this last stretch.
constexpr float mouthLength = 1.5f;

}  // namespace

void PipeTravel::Describe(Type<PipeTravel>& type) {
  type.Required("am_pointA", &PipeTravel::am_pointA)
      .Required("am_pointB", &PipeTravel::am_pointB)
      .Field("Nodes", &PipeTravel::Nodes)
      .Required("meshRenderers", &PipeTravel::meshRenderers)
      .Field("bumpSize", &PipeTravel::bumpSize)
      .Field("reachDistance", &PipeTravel::reachDistance)
      .Field("speed", &PipeTravel::speed)
      .Field("SFX_MetalClang", &PipeTravel::SFX_MetalClang)
      .Field("SFX_Loop", &PipeTravel::SFX_Loop)
      .Field("rumble_onTravel", &PipeTravel::rumble_onTravel);
}
ENGINE_COMPONENT(PipeTravel);

void PipeTravel::OnStart() {
  SetupMaterials();
  SetupActionModules();
}

// All pieces get the first one's material, so a single write bulges the whole pipe. The list must
// not be empty, as at(0) throws.
void PipeTravel::SetupMaterials() {
  mat_pipe = meshRenderers.at(0)->OwnMaterial();
  for (const Ref<Renderer> piece : meshRenderers) piece->material = mat_pipe;
  bump_zPos = meshRenderers.front()->transform().position().z + 0.2f;
}

void PipeTravel::SetupActionModules() {
  am_pointA->Event_Activation.Add(this, &PipeTravel::Launch_FromA);
  am_pointB->Event_Activation.Add(this, &PipeTravel::Launch_FromB);
}

void PipeTravel::Launch(NPC* npc, int heading) {
  if (!AsPlayer(npc)) return;
  currentBobo = AsPlayer(npc);
  StartSequence(_LaunchTravel(currentBobo, heading));
}

Sequence PipeTravel::_LaunchTravel(Ref<Bobo> player, int heading) {
  // A copy, so reversing it for a trip from B leaves Nodes in order for the next one.
  std::vector<Ref<Transform>> route = Nodes;
  if (heading < 0) std::ranges::reverse(route);
  co_await _Swallow(player, route.at(0)->position2());

  mat_pipe->SetFloat("_BumpSize", bumpSize);
  const auto sound = GameManager::SoundSystem->PlayW_LoopingSFX(SFX_Loop, player->bodyTransform, 1);
  const auto rumble = PlayerManager::S->GetPlayer(0).Vibrate_Loop(rumble_onTravel);
  co_await _Travel(player->bodyRb, route);
  if (sound) sound->Stop();
  rumble->Stop();
  SpitOut(*player);
}

Sequence PipeTravel::_Swallow(Ref<Bobo> player, Vec2 mouth) {
  am_pointA->Disable();
  am_pointB->Disable();
  player->CustomMove({});
  player->CustomBehavior({});
  Body& body = *player->bodyRb;
  // A kinematic body isn't pushed by gravity or contacts, so the steps below decide its path. The
  // speeds are cleared because it would otherwise go on drifting with them.
  body.SetType(BodyType::Kinematic);
  body.SetVelocity({0, 0});
  body.SetAngularVelocity(0);
  player->legSystem->Regroup();
  player->legSystem->TuckIn(true);

  const Vec2 from = body.position();
  const float tilt = body.angle();
  // Lifts the body to 1.5 above the mouth while turning it upright; it is then set at 1 above,
  // where the travel begins.
  co_await OverPhysicsSteps(0.3f, [&](float t) {
    body.MovePosition(Lerp(from, mouth + up2 * 1.5f, Ease::InQuad(t)));
    body.MoveAngle(LerpAngle(tilt, 0, Ease::OutBack(t)));
  });
  body.SetPosition(mouth + up2);
  body.SetAngle(0);
}

// Heads for one node at a time, once per physics step. The distance is measured before the move,
// so an arrival is noticed on the following step. MoveTowards doesn't overshoot, so a reach of
// 0.05 works although a step at speed 7 and 0.02 s covers 0.14.
Sequence PipeTravel::_Travel(Ref<Body> body, std::vector<Ref<Transform>> route) {
  float bulge = 0;
  for (size_t next = 0; next < route.size(); co_await NextPhysicsStep) {
    const Vec2 position = body->position(), node = route[next]->position2();
    const float distance = glm::distance(position, node);
    body->MovePosition(MoveTowards(position, node, speed * Time::step()));
    if (next + 1 < route.size()) {
      // Closes 0.07 of the remaining gap per step at speed 7 and 0.02 s, so the bulge swells
      // gradually.
      bulge = Lerp(bulge, bumpSize, Time::step() * speed * 0.5f);
    } else if (distance < mouthLength) {
      // Shrinks with the distance left: at 0.75 from the end, half of bumpSize remains.
      bulge = distance / mouthLength * bumpSize;
    }
    if (distance <= reachDistance) {
      ++next;
      if (SFX_MetalClang) GameManager::SoundSystem->PlayW_SFX(SFX_MetalClang, position, 1);
    }
    mat_pipe->SetVector("_BumpP", {position, bump_zPos, 0});
    mat_pipe->SetFloat("_BumpSize", bulge);
  }
}

void PipeTravel::SpitOut(Bobo& player) {
  player.legSystem->TuckIn(false);
  player.PlayerInput();
  // Comes before the jump, since a kinematic body doesn't respond to forces or gravity.
  player.bodyRb->SetType(BodyType::Dynamic);
  player.Jump(2);
  mat_pipe->SetFloat("_BumpSize", 0);
  am_pointA->Enable();
  am_pointB->Enable();
}

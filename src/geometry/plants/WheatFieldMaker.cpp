/*
 * Sows rows of stalks at load and makes them rustle around a player. OnCreate merges the stalks of
 * a layer into one mesh and fits the trigger box to the field. Entering the box enables the
 * component, so that OnUpdate can watch the walker's speed, and leaving disables it. Entry and
 * walking both go through Rustle, which emits particles, plays the step sound and restarts the
 * timer that spaces the steps.
 */
#include "geometry/plants/WheatFieldMaker.h"

#include "characters/Bobo.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Extensions.h"

using namespace engine;

void WheatFieldMaker::WheatLayer::Describe(Type<WheatLayer>& type) {
  type.Field("offset", &WheatLayer::offset)
      .Field("zIndex", &WheatLayer::zIndex)
      .Field("minSpace", &WheatLayer::minSpace)
      .Field("maxSpace", &WheatLayer::maxSpace)
      .Field("tint", &WheatLayer::tint);
}

void WheatFieldMaker::Describe(Type<WheatFieldMaker>& type) {
  type.Required("stalks", &WheatFieldMaker::stalks)
      .Field("material", &WheatFieldMaker::material)
      .Field("layers", &WheatFieldMaker::layers)
      .Field("length", &WheatFieldMaker::length)
      .Field("minScale", &WheatFieldMaker::minScale)
      .Field("maxScale", &WheatFieldMaker::maxScale)
      .Required("boxCollider", &WheatFieldMaker::boxCollider)
      .Field("particleSys", &WheatFieldMaker::particleSys)
      .Required("SFX_OnStep", &WheatFieldMaker::SFX_OnStep)
      .Shorthand("length");
}
ENGINE_COMPONENT(WheatFieldMaker);

void WheatFieldMaker::Validate(Problems& problems) const {
  if (stalks.empty()) problems.Add("a field needs a drawing of a stalk");
  for (const WheatLayer& layer : layers) {
    if (layer.minSpace <= 0 || layer.maxSpace < layer.minSpace) problems.Add("stalks need some space between them");
  }
}

void WheatFieldMaker::OnCreate() {
  for (const WheatLayer& layer : layers) Sow(layer);
  boxCollider->SetSize({length, 2});
  boxCollider->SetOffset({length / 2, 1});
  // Updates run between a player's entry and exit; OnTriggerEnter switches them on.
  SetEnabled(false);
}

void WheatFieldMaker::Sow(const WheatLayer& layer) {
  // With a spacing of 0, x might never advance and the loop below would not end.
  if (stalks.empty() || layer.minSpace <= 0) return;
  // The seed is the row's number from 1, so a field looks the same at each load while its rows
  // differ from one another.
  Rng rng(rows_.size() + 1);
  const auto row = std::make_shared<Mesh>();
  // A `length` of 10 with gaps of 0.15 to 0.25 gives roughly 41 to 67 stalks.
  for (float x = 0; x <= length; x += rng.Range(layer.minSpace, std::max(layer.minSpace, layer.maxSpace))) {
    Mat4 place = glm::mat4_cast(AboutZ(rng.Range(-7.f, 7.f))) * rng.Range(minScale, maxScale);
    place[3] = {x, 0, 0, 1};
    row->Append(*stalks[rng.Range(0, static_cast<int>(stalks.size()))], place, layer.tint);
  }
  row->RecalculateBounds();
  Object& holder = Object::Create("Row", &transform());
  holder.transform().SetLocalPosition(WithZ(layer.offset, layer.zIndex));
  holder.Add<MeshRenderer>([&](MeshRenderer& renderer) {
    renderer.mesh = row;
    renderer.material = material;
  });
  rows_.push_back(&holder);
}

void WheatFieldMaker::DestroyChildren() {
  // The list is emptied before the rows go, so a second call finds nothing to destroy.
  for (const Ref<Object> row : std::exchange(rows_, {})) row->Destroy();
}

void WheatFieldMaker::OnTriggerEnter(Collider& other) {
  // Without particles the component stays disabled, which keeps OnUpdate from reaching
  // EmitAtPosition with no emitter.
  if (!particleSys || !Collider2DExtension::IsBobo(other)) return;
  SetEnabled(true);
  const Rect body = other.bounds(), field = boxCollider->bounds();
  const Vec2 centre = body.center();
  // A player whose centre is still outside rustles at his leading edge: centred at -0.4 and 1
  // wide, he enters a field that starts at 0 with a rustle at 0.1.
  Rustle({centre.x < field.min.x ? body.max.x : centre.x > field.max.x ? body.min.x : centre.x, centre.y});
}

void WheatFieldMaker::OnTriggerExit(Collider& other) {
  if (LevelSpecific::S && Collider2DExtension::IsBobo(other)) SetEnabled(false);
}

void WheatFieldMaker::OnUpdate() {
  Body& walker = *LevelSpecific::S->Bobo->bodyRb;
  if (particleTimer.IsDone() && std::abs(walker.velocity().x) > 1) Rustle(walker.position());
}

void WheatFieldMaker::Rustle(Vec2 position) {
  EmitAtPosition(position.x);
  GameManager::SoundSystem->PlayW_SFX(SFX_OnStep, position, 1);
  particleTimer.Start(true);
}

void WheatFieldMaker::EmitAtPosition(float x) {
  Transform& emitter = particleSys->transform();
  // The emitter follows sideways and keeps its own height, whatever the walker's.
  emitter.SetPosition2({x, emitter.position().y});
  particleSys->Emit(5);
}

#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
class Material;
class Renderer;
}  // namespace engine
class ActionModule;
class Bobo;
class NPC;
class RumbleAsset;
class SFX_Object;

/// A pipe that swallows a player at one end, bulges along with them and spits them out at the other.
class PipeTravel : public engine::Component {
 public:
  static void Describe(engine::Type<PipeTravel>& type);

  void Launch_FromA(NPC* npc, int /*param*/) { Launch(npc, 1); }
  void Launch_FromB(NPC* npc, int /*param*/) { Launch(npc, -1); }
  void SetupMaterials();
  void SetupActionModules();

  engine::Ref<ActionModule> am_pointA, am_pointB;
  std::vector<engine::Ref<engine::Transform>> Nodes;  ///< From A to B.
  std::vector<engine::Ref<engine::Renderer>> meshRenderers;
  float bumpSize = 1.5f;
  float reachDistance = 0.05f;
  float speed = 7;
  engine::AssetPtr<SFX_Object> SFX_MetalClang, SFX_Loop;
  engine::AssetPtr<RumbleAsset> rumble_onTravel;

  engine::AssetPtr<engine::Material> mat_pipe;
  engine::Ref<Bobo> currentBobo;

 private:
  void OnStart() override;
  void Launch(NPC* npc, int heading);
  engine::Sequence _LaunchTravel(engine::Ref<Bobo> player, int heading);
  engine::Sequence _Swallow(engine::Ref<Bobo> player, engine::Vec2 mouth);
  engine::Sequence _Travel(engine::Ref<engine::Body> body, std::vector<engine::Ref<engine::Transform>> route);
  void SpitOut(Bobo& player);

  float bump_zPos = 0;
};

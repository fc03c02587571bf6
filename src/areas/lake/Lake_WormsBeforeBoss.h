#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

class ActionModule;
class dialogueModule;
class Lake_Boss_Worms;
class NewFace;
class NPC;
class SceneSO;

/// The two worms on their raft by the jetty, once the story has reached the boss: they watch whoever comes near, and
/// on a yes carry the player out to the giant robot.
class Lake_WormsBeforeBoss : public engine::Component {
 public:
  static constexpr auto dial_askBoss = "boss_ready";

  static void Describe(engine::Type<Lake_WormsBeforeBoss>& type);

  void OnTargeted(NPC* target, int param);
  void OnUntargeted(NPC* target, int param);

  engine::Ref<Lake_Boss_Worms> worms;
  engine::Ref<ActionModule> am;
  engine::Ref<dialogueModule> dm;
  engine::Ref<NewFace> faceL, faceR;
  engine::AssetPtr<SceneSO> nextScene;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override;
  engine::Sequence _LaunchDialogue(NPC* listener);
};

#pragma once

#include <memory>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
}  // namespace engine
namespace Bobolulu::Rumble {
class RumbleInstance;
}
class ActionModule;
class NPC;
class RumbleAsset;
class SFX_Object;
class SoundSystem_SFXPlayer;

/// A cable that any number of characters ride, each from the end they use to the other. It sags under them.
class Zipline : public engine::Component {
 public:
  struct NPCOnZipline {
    engine::Ref<NPC> npc;
    engine::Vec3 startPosition{0}, endPosition{0};
    float TimeOnStart = 0;
    float duration = 0;
    float mass = 2.5f;  ///< How deep the cable sags.
    float lerp = 0;
    engine::Vec3 npcPoint{0};
    bool isDone = false;
    engine::Ref<SoundSystem_SFXPlayer> audiosource;
    std::shared_ptr<Bobolulu::Rumble::RumbleInstance> rumbleInstance;
  };

  static void Describe(engine::Type<Zipline>& type);
  /// Where the cable carries a load that is `progress` of the way along.
  static engine::Vec3 SaggedPoint(engine::Vec3 start, engine::Vec3 end, float progress, float mass);
  /// Largest x first.
  static void SortByX(std::vector<engine::Vec3>& points);

  /// 0 rides from A to B, anything else back.
  void Action(int a, NPC* npc);
  void AttachNPC(NPC* npc, engine::Vec3 startPosition, engine::Vec3 endPosition, engine::Ref<SoundSystem_SFXPlayer> AS);
  void DetachNPC(const NPCOnZipline& rider);
  void RemoveDone();
  void DrawLine(engine::Vec3 controlPoint);
  void DrawLine();
  /// Strings the cable, and gives each end that lacks one its action module.
  void SetUpLineRenderer();

  engine::Ref<engine::Transform> pointA, pointB;
  engine::Ref<engine::LineRenderer> lineRendo;
  engine::AssetPtr<SFX_Object> SFX_ZiplineJump, SFX_ZiplineRoll, SFX_ZiplineClick, SFX_ziplineRelease;
  engine::AssetPtr<RumbleAsset> Rumble_Zipline;

  std::vector<NPCOnZipline> OnTheZipline;
  std::vector<engine::Vec3> LinePoints;
  bool ShouldDraw = false;

 private:
  void OnCreate() override { SetUpLineRenderer(); }
  void OnPhysicsStep() override;
  void SetUpEnd(engine::Transform& end, const char* moduleName, int startPoint);
  void SetPoint(NPCOnZipline& rider);
  engine::Sequence _ziplineLaunch(engine::Vec3 startPosition, engine::Vec3 endPosition, engine::Ref<NPC> npc);
};

/// One end of a zipline.
class ZiplinePoint : public engine::Component {
 public:
  static void Describe(engine::Type<ZiplinePoint>& type);
  void OnActivation(NPC* npc, int /*param*/) { script->Action(StartPoint, npc); }

  engine::Ref<Zipline> script;
  int StartPoint = 0;
  engine::Ref<ActionModule> actionModule;

 private:
  void OnStart() override;
};

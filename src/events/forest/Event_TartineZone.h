#pragma once

#include "engine/content/Asset.h"
#include "events/SideEvent.h"
#include "progress/dialogue/dialogueSegment.h"

namespace engine {
class Body;
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine
class CamBounds;
class FollowToast_Manager;
class GiantToast;
class KickModule;
class RumbleAsset;
class SceneSO;
class SFX_Object;
class SwipeDoor;

namespace Bobolulu::Event {
class EventTrigger;
}

/// Inside the toaster. The giant toast leads the player deeper, stop by stop, shutting each stretch behind him; toasts
/// chase him down the last, and only pulling out the plug gets him back to the forest.
class Event_TartineZone : public QuestEvent {
 public:
  static void Describe(engine::Type<Event_TartineZone>& type);

  void OnPriseKicked(NPC* kicker, engine::Vec2 point, engine::Vec2 direction);

  engine::Ref<GiantToast> giantToast;
  engine::Ref<engine::Transform> Pos_StartPos, Pos_SecondPos, Pos_ThirdPos, Pos_FinalPos;
  engine::Ref<Bobolulu::Event::EventTrigger> Trigger_SecondTrigger, Trigger_ThirdPos, Trigger_FinalPos;
  engine::Ref<CamBounds> CamBounds_Start, CamBounds_SecondPos, CamBounds_ThirdPos, CamBounds_FinalPos;
  engine::Ref<SwipeDoor> Door_SecondPart, Door_ThirdPart, Door_FinalPart;
  engine::Ref<FollowToast_Manager> followToastManager;
  engine::Ref<KickModule> km_prise;
  engine::Ref<engine::Body> rb_prise;
  engine::Ref<engine::ParticleSystem> particles_prise, particles_roof;
  engine::Ref<engine::MeshRenderer> renderer_whitePanel;
  engine::Color whiteColor = engine::Color::white;
  engine::AssetPtr<SceneSO> Scene_Forest;
  engine::AssetPtr<SFX_Object> SFX_Unplug, SFX_Rumble, SFX_Death;
  engine::AssetPtr<RumbleAsset> rumble_OnDeath;

  bool hasKickedPrise = false;

 private:
  void OnStart() override;
  void Validate(engine::Problems& problems) const override;
  engine::Sequence EventsCoroutine() override;
  /// The toast stops the player, speaks, and glides on to its next stop.
  engine::Sequence _Checkpoint(engine::Ref<CamBounds> bounds, dialogueSegment line,
                               engine::Ref<engine::Transform> next);
  engine::Sequence _Unplugged();
  engine::Sequence _WhiteOut();
  engine::Sequence ToastSays(dialogueSegment line);
  void FaceEachOther();

  engine::AssetPtr<engine::Material> whiteMat;
};

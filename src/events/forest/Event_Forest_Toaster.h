#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "engine/content/Asset.h"
#include "events/SideEvent.h"

namespace engine {
class Body;
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine
class ConstantTransformRotation;
class GiantToast;
class KickModule;
class SceneSO;
class SFX_Object;
class TransformFollowTransform;
class Villager;

/// A villager stands by a toaster that sparks. Talk to her, or kick it, and little toasts pop out and whirl until a
/// giant toast stands there, and offers the way into its world. Back from it, the villager closes the quest.
class Event_Forest_Toaster : public QuestEvent {
 public:
  struct MiniToast {
    static void Describe(engine::Type<MiniToast>& type);

    engine::Ref<engine::Transform> toastTransform;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<TransformFollowTransform> tft;  ///< Holds it on a circling point, as firmly as its influence.
  };

  static void Describe(engine::Type<Event_Forest_Toaster>& type);

  void OnToasterKicked(NPC* kicker, engine::Vec2 point, engine::Vec2 direction);

  engine::Ref<Villager> villager;
  engine::Ref<GiantToast> giantToast;
  engine::Ref<KickModule> toasterKm;
  engine::Ref<engine::Transform> ToasterMesh_Transform;
  engine::Curve toasterJumpCurve;  ///< The jump's height over 0 to 1.
  engine::Ref<engine::ParticleSystem> particles_spark;
  engine::Ref<engine::Transform> pos_toasterLeft, pos_toasterRight;
  std::vector<MiniToast> miniToasts;
  engine::Ref<engine::Transform> pos_miniToastHidden, pos_miniToastCenter;
  float miniToast_ShowDuration = 0.3f;
  float miniToast_InfluenceDuration = 0.7f;
  engine::Ref<ConstantTransformRotation> spinner;
  float spinnerShrink_duration = 2;
  engine::Ref<engine::MeshRenderer> renderer_megaLights, renderer_whiteFlash;
  float flashDuration = 0.5f;
  engine::Ref<engine::Object> Prise_On, Prise_Off, object_trophy;
  engine::AssetPtr<SceneSO> Scene_Toastopia;
  engine::AssetPtr<SFX_Object> SFX_PopOut, SFX_Formation, SFX_Appear;

  bool toasterHasBeenKicked = false;

 private:
  void OnStart() override;
  void Validate(engine::Problems& problems) const override;
  engine::Sequence EventsCoroutine() override;
  void Arm();
  void ShowQuestOver();
  void OfferTheWayIn();
  engine::Sequence _CheckTheToaster();
  engine::Sequence _ToastComesOut();
  engine::Sequence _JumpToaster();
  engine::Sequence _PopMiniToasts();
  engine::Sequence _ShrinkSpinner();
  engine::Sequence _GiantToastAppears();
  engine::Sequence _CloseTheQuest();
  engine::Sequence _ToastEnterPrompt(NPC* listener);
  void LookAt(engine::Ref<engine::Transform> target);
  void StopLookingAt(engine::Ref<engine::Transform> target);

  engine::AssetPtr<engine::Material> mat_white, mat_weirdLights;
  engine::Color color_white;
  bool hasBeenSetup = false;
};

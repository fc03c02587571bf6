#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Material;
class MeshRenderer;
class RenderTexture;
}  // namespace engine
class ActionModule;
class Bobo;
class CamBounds;
class NPC;
class SFX_Object;

/// Hides the camera's jump through a vent: it draws the view around the old place into a picture laid over the
/// screen, and fades that away while the camera already shows the new place. While a crawl runs nothing may see the
/// player.
class HQ_AirVent_CameraManager : public engine::Component {
 public:
  static constexpr float duration_fade = 0.25f;

  static void Describe(engine::Type<HQ_AirVent_CameraManager>& type);

  /// Lays the old view over the screen, seen from the player camera moved by `offset`, and starts its fade.
  void Flash(engine::Vec2 offset);
  void Kill();
  void UpdateMaterial(float alpha);
  /// Sizes the quad to the player camera's view, but only when both its sides differ.
  void CheckQuadSize();
  bool canBoboBeDetected() const { return _canBoboBeDetected; }
  void canBoboBeDetected(bool value) { _canBoboBeDetected = value; }

  engine::Ref<engine::Transform> transform_Quad;
  engine::Ref<engine::MeshRenderer> renderer_Quad;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::Camera> cam_playerOverdraw;  ///< Switched and sized together with `cam`.
  engine::Ref<engine::Transform> transform_cam;    ///< The rig of the two cameras.
  engine::AssetPtr<engine::RenderTexture> renderTexture;
  engine::Vec3 CurrentOffset{0};
  float offset_z = 1;
  float CurrentTime = 0;
  engine::AssetPtr<engine::Material> mat_camera;
  engine::Color color_camera{1, 1, 1, 1};
  engine::Ref<engine::Transform> targetCamera_transform;  ///< The player camera that the rig copies.
  engine::Ref<engine::Camera> targetCamera_component;

 private:
  void OnStart() override;
  void OnAfterFrame() override;
  void SwitchViews(bool on);
  void FollowTargetCamera();
  bool FindTargetCamera();

  bool _canBoboBeDetected = true;
};

/// One end of a crawl through the walls: the player is drawn into the hole, fades away and comes out of the linked
/// vent, with the camera jumping by the same distance.
class HQ_AirVent : public engine::Component {
 public:
  /// The grille's local positions.
  static constexpr engine::Vec3 pos_gridClosed{0, 0, 0};
  static constexpr engine::Vec3 pos_gridOpen{0, 1.2f, 0};
  static constexpr float duration_open = 0.2f;
  static constexpr float duration_close = 0.2f;

  static void Describe(engine::Type<HQ_AirVent>& type);

  /// Bound to the zone's activation: only the first player's body crawls.
  void Activate(NPC* npc, int param);
  engine::Sequence Launch(engine::Ref<Bobo> player);

  engine::Ref<ActionModule> am;
  engine::Ref<HQ_AirVent_CameraManager> cameraManager;
  engine::Ref<HQ_AirVent> Linked_AirVent;
  engine::Ref<engine::Transform> transform_Hole;
  engine::Ref<engine::Transform> transform_Grid;
  engine::Ref<CamBounds> camBounds;  ///< Registered when a crawl comes out here.
  engine::AssetPtr<SFX_Object> SFX_OnOpen;

 private:
  void OnStart() override;
  engine::Sequence _SlideGrids(engine::Vec3 from, engine::Vec3 to, float duration);
  engine::Sequence _DrawIn(engine::Ref<Bobo> player);
  engine::Sequence _Fade(engine::Ref<Bobo> player, float from, float to, float duration);
  void JumpToLinked(Bobo& player);
  void ComeOut(Bobo& player);
  void EnableZones(bool enable);
};

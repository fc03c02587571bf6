#pragma once

#include <array>
#include <string>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
class Renderer;
class Text;
}  // namespace engine

class Bobo;
class CamBounds;
class Fireworks;
class SceneSO;
class SFX_Object;
class TwoPlayers_Ending;

/// The boat at the end of a level for two. Its trigger starts the ending once both players are in it.
class TwoPlayers_Boat : public engine::Component {
 public:
  static void Describe(engine::Type<TwoPlayers_Boat>& type);

  engine::Ref<engine::Transform> boatTransform;
  engine::Ref<engine::Renderer> boatRenderer;
  engine::Ref<engine::Body> boatRb;
  float boatForce = 2000;
  engine::Ref<engine::Transform> sailTransform;
  engine::Ref<TwoPlayers_Ending> endScript;
  int BobosOnBoat = 0;

 private:
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

/// Sails the players away, shows their time, and lets the first choose between the next level and the title.
/// It also counts how often each was kicked.
class TwoPlayers_Ending : public engine::Component {
 public:
  static void Describe(engine::Type<TwoPlayers_Ending>& type);
  /// 127.05 reads ` 2'07"05`.
  static std::string FormatTime(float seconds);

  void Launch() { StartSequence(_Ending()); }
  void OnKicked_Bobo() { CountKick(boboKick); }
  void OnKicked_Lulu() { CountKick(luluKick); }

  bool isPlaying = false;
  engine::Ref<TwoPlayers_Boat> Boat;
  engine::Ref<CamBounds> camBounds;
  engine::Ref<Fireworks> fireworks;
  engine::AssetPtr<SceneSO> nextScene, titleScene;
  engine::Ref<engine::Transform> rectCompleted, rectTiming;
  engine::Ref<engine::Text> textTiming;
  engine::Ref<engine::Object> PromptWrapper;
  engine::Ref<engine::Collider> shallNotPass;  ///< Optional; keeps the boat at its mooring.
  engine::Ref<engine::Object> go_2PlayersAnimation;
  engine::Ref<engine::Component> shadowRenderer;  ///< That animation disables it when it is over.
  engine::AssetPtr<SFX_Object> SFX_Victory, SFX_SailOpen;
  int boboKick = 0, luluKick = 0;

 private:
  void OnStart() override;
  void CountKick(int& kicks);

  engine::Sequence _Ending();
  engine::Sequence _HoistSail();
  void CastOff();
  engine::Sequence _SailOutOfSight();
  engine::Sequence _ShowTime(float seconds);
  engine::Sequence _OfferNextLevel();
  engine::Sequence _LeaveFor(engine::AssetPtr<SceneSO> scene);
};

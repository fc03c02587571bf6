#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "events/EventScript.h"

namespace engine {
class Body;
}

class AutoJuicer;
class Bobo;
class HatSO;
class KickModule;
class NPC;
class SFX_Object;
class SimpleAudioSource;
class Villager;

/// A house where a villager records songs. Kick the klaxon while the red dot lies in the yellow band, and the take is
/// good: a recording, a listening party, and the flower hat.
class Event_Forest_MusicHouse : public Bobolulu::Event::EventScript {
 public:
  static constexpr float bar_minMaxPos = 3.25f;  ///< Half the travel of the dot and the band.
  static constexpr float bar_size = 1.2f;        ///< The band's width.

  static void Describe(engine::Type<Event_Forest_MusicHouse>& type);

  /// Whether the dot lies inside the band, its edges included.
  static bool IsGoodKick(float dotX, float bandX);
  /// 0 at 0, 1 at 1, and back to 0 at 2.
  static float PingPong(float t);

  void KillWorldMusic();
  void ResumeWorldMusic();

  engine::Ref<Bobo> bobo;
  engine::Ref<Villager> villager;
  engine::Ref<SimpleAudioSource> sas_click, sas_music;
  engine::AssetPtr<SFX_Object> SFX_Horn, SFX_Quack;
  engine::Ref<engine::Transform> pos_nearKlaxon, pos_nearComputer, pos_microphone_hide, pos_microphone_show,
      pos_klaxon_hide, pos_klaxon_show, pos_barHide, pos_barShow;
  engine::Ref<engine::Transform> transform_microphone, transform_klaxonHorn, transform_trapLeft, transform_trapRight;
  engine::Ref<engine::Body> rb_klaxon;
  engine::Ref<KickModule> km_klaxon;
  std::vector<engine::Ref<AutoJuicer>> autoJuicer_boom;  ///< The speakers.
  engine::Ref<engine::Transform> transform_wrapperBar, transform_bar_redDot, transform_bar_yellowBar;
  float speed_dot = 5, speed_bar = 3.5f;  ///< Crossings of the bar a second.
  engine::AssetPtr<HatSO> hat_flower;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override;
  engine::Sequence EventsCoroutine() override;

  engine::Sequence _LaunchDialogue(NPC* listener);
  engine::Sequence _SetUp();
  engine::Sequence _ShowTheBar();
  engine::Sequence _HideTheBar();
  /// Returns once the action button goes down; `success` then holds the verdict.
  engine::Sequence _TheTake();
  engine::Sequence _KickTheKlaxon();
  engine::Sequence _PackUp();
  engine::Sequence _Recording();
  engine::Sequence _ListeningParty();
  void Ending();
  void ResetBar();
  void SetBarX(engine::Ref<engine::Transform> part, float x);
  void OfferTheGame();

  float timeDot = 0, timeBar = 0;
  bool success = false;
};

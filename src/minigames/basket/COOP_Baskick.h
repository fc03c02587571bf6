#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "events/EventScript.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine
class AutoJuicer;
class BasketCourt;
class Bobo;
class SFX_Object;
class SceneSO;

/// Baskick for two players, from the count-down to the choice between another match and the title.
class COOP_Baskick : public Bobolulu::Event::EventScript {
 public:
  static void Describe(engine::Type<COOP_Baskick>& type);

  engine::Ref<BasketCourt> court;
  engine::Ref<Bobo> Player1, Player2;
  engine::Ref<engine::Object> scoreWrapper;
  engine::Ref<engine::Text> CountdownText;
  engine::Ref<AutoJuicer> countdownAutoJuicer;
  engine::AssetPtr<SFX_Object> SFX_Countdown, SFX_OnEnd;
  engine::Ref<engine::Canvas> canvas_inputs;
  engine::AssetPtr<SceneSO> scene_coopBaskick, scene_titleScreen;

 private:
  engine::Sequence EventsCoroutine() override;
  engine::Sequence _CountDown();
  engine::Sequence _OfferRematch();
  void Announce(std::string text);
  /// Null until the first player has chosen.
  engine::AssetPtr<SceneSO> ChosenScene() const;
};

#include <gtest/gtest.h>

#include "engine/physics/Body3D.h"
#include "minigames/kart/BoboKart_Bird.h"
#include "minigames/kart/BoboKart_Popup.h"
#include "progress/story/Story.h"
#include "support/MenuPilot.h"
#include "support/Playthrough.h"

namespace {

using namespace engine;

/// Steers the kart round the middle hill through these points, full throttle, by the angle between its heading and
/// the way to the next one.
void DriveRound(Playthrough& play, const std::vector<Vec2>& points) {
  const Transform& kart = play.world.Find("/Kart").transform();
  for (const Vec2 point : points) {
    const auto seen = [&] { return glm::distance(Vec2(kart.position().x, kart.position().z), point); };
    play.bobo.Hold("Vertical", 1);
    play.WaitUntil(
        "the kart to reach a point of its round",
        [&] {
          const Vec3 way = Vec3(point.x, 0, point.y) - kart.position();
          const float off = SignedAngle(Vec2(way.z, way.x), Vec2(kart.forward().z, kart.forward().x));
          play.bobo.Hold("Horizontal", Clamp(-off / 30, -1, 1));
          return seen() < 3;
        },
        20);
  }
  play.bobo.Hold("Horizontal", 0);
  play.bobo.Hold("Vertical", 0);
}

TEST(KartPlaythrough, TheToyInTheBasesWorkshopDrivesRoundItsLandscapeAndThePauseMenuBringsBoboBack) {
  Playthrough play("kart", {.scene = "04_METRO", .story = Story::seeWiseOne, .at = Vec2(70, 1.5f)});
  play.bobo.WaitForControl();
  play.bobo.Interact("/KartToy/Usable");
  play.WaitForScene("KART");

  std::vector<Vec2> round;
  for (int i = 1; i <= 12; ++i) round.push_back(Vec2(std::sin(i * pi / 6), std::cos(i * pi / 6)) * -16.f);
  DriveRound(play, round);
  const auto up = [](const BoboKart_Popup* sign) { return sign->currentState != BoboKart_Popup::PopupState::RESTING; };
  std::vector<const BoboKart_Popup*> signs;
  for (const Transform* sign : play.world.Find("/Signs").transform().children()) {
    signs.push_back(&sign->object().Require<BoboKart_Popup>());
  }
  EXPECT_GE(std::ranges::count_if(signs, up), 2);

  // No body drives here, so the pause key is pressed as soon as the kart has stopped.
  play.Wait(1);
  play.bobo.Tap("Pause");
  MenuPilot menu(play);
  menu.Press("Leave");
  play.WaitForScene("04_METRO");
  EXPECT_NEAR(play.bobo.position().x, 69.5f, 1);
  play.bobo.WalkTo("/KartToy");

  // The base is no place to leave from.
  menu.Pause();
  menu.Select("Resume");
  EXPECT_FALSE(play.world.Find("/Menu/Main/Card/Leave").active());
  menu.Press("Resume");
  play.bobo.WaitForControl();
}

}  // namespace

/*
 * Builds a small scene with a face, its eyes and a far-off target, then drives the face through
 * Open, Close, a look target and spoken moods. The helpers read the results back from the scene:
 * the blend weight of the lids, the place of the eyes and whether the pupils wobble. Nothing moves
 * until the world is run, so the tests alternate a call with a stretch of simulated time and
 * sample the state part way and at the end.
 */
#include "areas/hq/finale/Ending_BigFace.h"
#include "characters/Arena.h"
#include "characters/camera/BoboCamera.h"
#include "characters/face/Expression.h"
#include "core/LevelSpecific.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "progress/dialogue/dialogueModule.h"
#include "services/util/SimpleMotion.h"

using namespace engine;

namespace {

/// The room's face on a wall at x 10, eyes closed, with its mood colours plain enough to tell apart.
class EndingBigFaceTest : public Arena {
 protected:
  void SetUp() override {
    Build(R"(- name: Face
  position: [10, 0, 2]
  components:
    MeshRenderer: {mesh: ending/room, color: "#808080"}
    BoxCollider: {size: [4, 4], trigger: true}
    Ending_BigFace:
      eyesWrapper: ../Eyes
      smr_room: .
      limit_X: 1
      limit_Y: 0.5
      transform_eyesParent: ../Eyes
      perlin: ../Eyes/Pupils
      dm: .
      color_neutral: "#00ff00"
      color_mad: "#ff0000"
      color_excited: "#ffff00"
      color_sad: "#0000ff"
    dialogueModule: {collido: ., speechData: voices/gruff}
- name: Eyes
  position: [10, 9, 2.2]
  children: [{name: Pupils, components: {MeshRenderer: ending/pupils, LocalPerlinMove: {AllowRotation: false}}}]
- {name: Target, position: [-20, -20]}
)");
    face = &world.Get<Ending_BigFace>("/Face");
  }

  // The first blend weight is the lids: 0 is wide open and closedLids is shut.
  float lids() const { return face->smr_room->blendWeights.x; }
  Vec2 eyes() const { return face->eyesWrapper->position2(); }
  bool wobbles() const { return face->perlin->enabled(); }

  Ref<Ending_BigFace> face;
};

TEST_F(EndingBigFaceTest, ItWakesWithItsEyesShutAndOpensThemInAThirdOfASecond) {
  EXPECT_EQ(lids(), Ending_BigFace::closedLids);
  EXPECT_FALSE(face->enabled());
  EXPECT_FALSE(wobbles());

  face->Open();
  // 0.15 s falls near the middle of the opening, so bounds of 20 and 80 rule out both ends. The
  // next 0.25 s makes 0.4 s in all, past the third of a second.
  world.RunSeconds(0.15f);
  EXPECT_GT(lids(), 20);
  EXPECT_LT(lids(), 80) << "the lids are on their way";
  world.RunSeconds(0.25f);
  EXPECT_EQ(lids(), 0);
  EXPECT_TRUE(wobbles());
  EXPECT_TRUE(face->enabled()) << "open, it goes on following its target";
}

TEST_F(EndingBigFaceTest, TheEyesFollowTheirTargetWithinTheirLimitsAndLieStillOnceShut) {
  face->Open();
  // The target lies far to the left and below, so both axes run into their limits: from (10, 9)
  // the eyes may go 1 left and 0.5 down, to (9, 8.5).
  face->lookTarget = &world.Find("/Target").transform();
  world.RunSeconds(2);
  EXPECT_NEAR(eyes().x, 9, 0.01) << "no further left than the limit";
  EXPECT_NEAR(eyes().y, 8.5, 0.01) << "no lower than the limit";

  face->Close();
  world.RunSeconds(0.5f);
  EXPECT_EQ(lids(), Ending_BigFace::closedLids);
  EXPECT_FALSE(wobbles()) << "shut eyes lie still";
}

TEST_F(EndingBigFaceTest, EachMoodColoursTheRoomAndOnlyAMadLineShakesIt) {
  struct Case {
    expressionEnum expression;
    Color Ending_BigFace::* colour;
    float seconds;
    bool shakes;
  };
  // The order matters: a case has to start from another colour than the one it wants, or the
  // halfway check fails. Happy expects the neutral colour and comes last, easing from blue to
  // green.
  const Case cases[] = {
      {expressionEnum::mad, &Ending_BigFace::color_mad, 0.2f, true},
      {expressionEnum::excited, &Ending_BigFace::color_excited, 1, false},
      {expressionEnum::sad, &Ending_BigFace::color_sad, 1, false},
      {expressionEnum::happy, &Ending_BigFace::color_neutral, 1, false},
  };
  BoboCamera& camera = *LevelSpecific::S->BoboCam;
  for (const Case& given : cases) {
    SCOPED_TRACE(static_cast<int>(given.expression));
    const Color before = face->col, wanted = (*face).*given.colour;
    // Compared with the value just before the line is spoken, not with zero, so that a shake left
    // over from an earlier case isn't taken for a new one.
    const float shakeBefore = camera.shakeDuration;
    face->dm->Act(given.expression);
    EXPECT_EQ(camera.shakeDuration > shakeBefore, given.shakes);
    world.RunSeconds(given.seconds / 2);
    const Color halfway = face->mat->color;
    EXPECT_NE(halfway, before);
    EXPECT_NE(halfway, wanted) << "it eases rather than jumps";
    // The extra 0.05 s covers rounding to whole frames: the mad case is sampled at 0.1 s and again
    // at 0.25 s, for an ease of 0.2 s.
    world.RunSeconds(given.seconds / 2 + 0.05f);
    EXPECT_EQ(face->mat->color, wanted);
    EXPECT_EQ(face->smr_room->materials().front()->color, wanted) << "the room's own material shows it";
  }
}

}  // namespace

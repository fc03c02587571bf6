/*
 * Drives Bobo's face through its public calls and reads back what the eyes, the mouth and the
 * leaning wrapper show after simulated time. Competing requests are the common theme: timed
 * against lasting expressions, intense against passive looks, speech against expression. SetUp
 * builds one arena with a marker on either side of him and keeps the face, which belongs to that
 * arena's Bobo.
 */
#include "characters/Arena.h"
#include "characters/face/Eyes.h"
#include "characters/face/NewFace.h"
#include "characters/face/NewMouth.h"

using namespace engine;

namespace {

class FaceTest : public Arena {
 protected:
  void SetUp() override {
    Build("- {name: Left, position: [-9, 1.7]}\n- {name: Right, position: [9, 1.7]}\n");
    face = bobo->Face();
  }

  NewFace* face = nullptr;
};

TEST_F(FaceTest, ATimedExpressionGivesWayToTheLastingOne) {
  bobo->Act(expressionEnum::happy);
  bobo->Act(expressionEnum::sad, 1);
  world.RunSeconds(0.9f);
  EXPECT_EQ(face->eyes->CurrentExpression, expressionEnum::sad);
  world.RunSeconds(0.2f);
  EXPECT_EQ(face->eyes->CurrentExpression, expressionEnum::happy);

  // This time the lasting expression comes second, while the timer still runs. When the timer ends
  // it must not bring back the happy face from before.
  face->ActWithTimer(expressionEnum::sad, 1);
  face->Act(expressionEnum::cute);
  world.RunSeconds(1.1f);
  EXPECT_EQ(face->eyes->CurrentExpression, expressionEnum::cute);
}

TEST_F(FaceTest, AnIntenseLookWinsOverAPassiveOneWithOrWithoutEyes) {
  // The pass with eyes has to come first, as nothing puts them back. The second pass also starts
  // with a face that has switched itself off, so a new look must wake it.
  for (const bool withEyes : {true, false}) {
    if (!withEyes) face->eyes = nullptr;
    const auto leanAfterASecond = [&] {
      world.RunSeconds(1);
      return face->wrapper->localPosition().x;
    };
    bobo->LookPassiveAt(&world.Find("/Left").transform());
    bobo->LookIntenselyAt(&world.Find("/Right").transform());
    EXPECT_GT(leanAfterASecond(), 0.1f);
    bobo->LookStopIntense();
    EXPECT_LT(leanAfterASecond(), -0.1f);
    bobo->LookStopPassive();
    // Exactly 0, not nearly: the lean has to arrive before the face can stop updating.
    EXPECT_EQ(leanAfterASecond(), 0);
    EXPECT_FALSE(face->enabled());
  }
}

TEST_F(FaceTest, TheMouthBabblesThroughAChangeOfExpressionAndThenTakesIt) {
  bobo->OnSpeechStart();
  bobo->Act(expressionEnum::surprised);
  // Reaching both ends twice shows that the mouth keeps moving, and that the expression set during
  // speech hasn't taken it over.
  for (const float weight : {0.f, 100.f, 0.f, 100.f}) {
    ASSERT_TRUE(world.RunUntil([&] { return face->mouth->MouthValue == weight; }, 0.15f));
  }
  bobo->OnSpeechEnd();
  world.RunSeconds(0.5f);
  EXPECT_EQ(face->mouth->MouthValue, NewMouth::openWeight);
}

TEST_F(FaceTest, EyesBlinkUnlessHidden) {
  const auto opening = [&] { return face->eyes->wrapper->localScale().y; };
  EXPECT_TRUE(world.RunUntil([&] { return opening() == 0; }, 5.2f));
  EXPECT_TRUE(world.RunUntil([&] { return opening() == 1; }, 0.1f));
  face->eyes->Disappear();
  world.RunSeconds(0.6f);
  // RunUntil fails when its time runs out. Six seconds is longer than the 5.2 within which a blink
  // must come, so a blink that still opened hidden eyes would show.
  EXPECT_FALSE(world.RunUntil([&] { return opening() != 0; }, 6));
  face->eyes->Appear();
  EXPECT_TRUE(world.RunUntil([&] { return opening() == 1; }, 0.6f));
}

}  // namespace

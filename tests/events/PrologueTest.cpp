/*
 * Plays the prologue scene with a held, released and pressed button, and checks that one press
 * does one thing: first it completes the line, and only a later one turns the page.
 */
#include "engine/animation/Animator.h"
#include "engine/canvas/Text.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

TEST(Prologue, AButtonHeldFromTheLastLineSkipsNothingUntilItIsPressedAgain) {
  TestWorld world;
  world.Load("00_PROLOGUE");
  const Text& line = world.Get<Text>("/Screen/Line");
  const Object& prompt = world.Find("/Screen/Next");
  const Animator& film = world.Get<Animator>("/Prologue/Wish");

  world.Hold("Dialogue");
  ASSERT_TRUE(world.RunUntil([&] { return !line.text.empty(); }));
  const std::string first = line.text;
  world.Run(5);
  // Five frames into the line few characters may show; a held button that counted as a press would
  // have shown them all.
  EXPECT_LT(line.visibleCharacters, 6);
  EXPECT_FALSE(prompt.active());

  world.Hold("Dialogue", 0);
  // The release needs a frame of its own, or the next hold wouldn't be a new press.
  world.Run();
  world.Hold("Dialogue");
  world.Run(2);
  EXPECT_EQ(line.visibleCharacters, line.characterCount());

  // The press that showed the rest doesn't also turn the page, and the film stands still meanwhile.
  const float heldAt = film.time();
  world.RunSeconds(2);
  EXPECT_TRUE(prompt.active());
  EXPECT_EQ(line.text, first);
  EXPECT_EQ(film.time(), heldAt);

  world.Hold("Dialogue", 0);
  world.Run();
  world.Tap("Dialogue");
  EXPECT_NE(line.text, first);
}

}  // namespace

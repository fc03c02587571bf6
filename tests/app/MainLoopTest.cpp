#include "app/MainLoop.h"

#include <SDL.h>

#include "support/TestWorld.h"

namespace {

// The window's close button reaches the game as a quit event, which ends the play within the frames already owed.
TEST(MainLoop, ClosingTheWindowEndsThePlayAtOnce) {
  TestWorld world;
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  int frames = 0;
  PlayInRealTime(world.engine(), [&] {
    if (++frames == 3) {
      SDL_Event quit{.type = SDL_QUIT};
      SDL_PushEvent(&quit);
    }
    return frames < 100;
  });
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
  EXPECT_GE(frames, 3);
  EXPECT_LE(frames, 8);
  EXPECT_TRUE(world.engine().quitRequested());
}

}  // namespace

#include "engine/platform/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace engine;

namespace {

/// Puts the variable back as it was, whatever the test did to it.
class KeptVariable {
 public:
  explicit KeptVariable(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) value_ = value;
  }
  ~KeptVariable() {
    if (value_) {
      setenv(name_, value_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  KeptVariable(const KeptVariable&) = delete;
  KeptVariable& operator=(const KeptVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> value_;
};

}  // namespace

TEST(Window, TheSoftwareRasteriserGetsAFewThreadsUnlessThePlayerSaidHowMany) {
  const KeptVariable kept("LP_NUM_THREADS");
  unsetenv("LP_NUM_THREADS");
  Window::LimitSoftwareRasteriserThreads();
  ASSERT_NE(std::getenv("LP_NUM_THREADS"), nullptr);
  const int threads = std::stoi(std::getenv("LP_NUM_THREADS"));
  EXPECT_GE(threads, 1);
  EXPECT_LE(threads, 8);

  setenv("LP_NUM_THREADS", "13", 1);
  Window::LimitSoftwareRasteriserThreads();
  EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "13");
}

TEST(Window, OpensInsideTheUsablePartOfItsDisplayShrunkIfItMustBe) {
  struct Case {
    Window::Placement usable;
    Vec2i size, frameBefore, frameAfter;
    Window::Placement expected;
  };
  const Case cases[] = {
      {{{0, 0}, {1920, 1080}}, {1280, 720}, {0, 0}, {0, 0}, {{320, 180}, {1280, 720}}},
      // A second display to the right, under a panel 40 points high.
      {{{1920, 40}, {1920, 1040}}, {1280, 720}, {0, 0}, {0, 0}, {{2240, 200}, {1280, 720}}},
      // A small screen: without a frame, then with a title bar of 30 and borders of 2.
      {{{0, 0}, {1024, 600}}, {1280, 720}, {0, 0}, {0, 0}, {{0, 12}, {1024, 576}}},
      {{{0, 0}, {1024, 600}}, {1280, 720}, {2, 30}, {2, 2}, {{7, 30}, {1010, 568}}},
      // Never below the smallest window.
      {{{0, 0}, {200, 100}}, {1280, 720}, {0, 0}, {0, 0}, {{-60, -40}, {320, 180}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Window::PlaceInside(c.usable, c.size, c.frameBefore, c.frameAfter), c.expected)
        << c.usable.size.x << "x" << c.usable.size.y;
  }
}

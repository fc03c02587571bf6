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

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <random>

#include "app/Installation.h"
#include "support/Playthrough.h"

using namespace engine;

namespace {

struct Habit {
  const char* action;
  float timesASecond;
  float longestHold;
  bool isAxis = false;
};

/// Mostly running about, so that it gets somewhere, with the menus in between.
constexpr Habit habits[] = {
    {"Horizontal", 2, 6, true},
    {"Vertical", 0.3f, 1, true},
    {"Jump", 1.5f, 0.6f},
    {"Action", 1.5f, 1},
    {"Roll", 0.2f, 2},
    {"Dialogue", 2, 0.1f},
    {"Down", 0.2f, 1},
    {"Restart", 0.01f, 2},
    {"Pause", 0.05f, 0.1f},
    {"Inventory_Hat", 0.05f, 1},
    {"Inventory_Objects", 0.05f, 1},
    {"UI_Horizontal", 1, 0.3f, true},
    {"UI_Vertical", 1.5f, 0.3f, true},
    {"UI_Submit", 1, 0.1f},
    {"UI_Cancel", 0.7f, 0.1f},
    {"UI_OpenMenu", 0.05f, 0.1f},
    {"Confirm", 0.2f, 0.1f},
    {"UI_Apply", 0.2f, 0.1f},
    {"UI_Next", 0.2f, 0.1f},
    {"UI_Previous", 0.2f, 0.1f},
};

/// A player who presses anything at any time.
class Toddler {
 public:
  Toddler(Pilot& pilot, uint64_t seed) : pilot_(pilot), dice_(seed) {}

  void PlayOneFrame() {
    for (size_t i = 0; i < std::size(habits); ++i) Follow(habits[i], secondsLeft_[i]);
  }

 private:
  void Follow(const Habit& habit, float& secondsLeft) {
    if (secondsLeft > 0) {
      secondsLeft -= Time::frameLength;
      if (secondsLeft <= 0) pilot_.Hold(habit.action, 0);
    } else if (Roll() < habit.timesASecond * Time::frameLength) {
      secondsLeft = Time::frameLength + Roll() * habit.longestHold;
      pilot_.Hold(habit.action, habit.isAxis && Roll() < 0.4f ? -1 : 1);
    }
  }
  float Roll() { return std::generate_canonical<float, 24>(dice_); }

  Pilot& pilot_;
  std::mt19937_64 dice_;
  std::array<float, std::size(habits)> secondsLeft_{};
};

std::vector<std::string> ScenesToPlay() {
  const std::filesystem::path folder = std::filesystem::path(Installation::EngineOptions().contentDir) / "scenes";
  auto names = YAML::LoadFile(folder / "order.yaml").as<std::vector<std::string>>();
  std::erase(names, "PAUSE");  // It only opens on top of another.
  for (const auto& file : std::filesystem::directory_iterator(folder / "workshop")) {
    names.push_back("workshop/" + file.path().stem().string());
  }
  std::ranges::sort(names);
  return names;
}

void ExpectFiniteTransforms(const Playthrough& play) {
  for (const Object* object : Scenes::active().AllObjects()) {
    const Vec3 position = object->transform().localPosition();
    if (!std::isfinite(position.x + position.y + position.z)) play.Fail(object->name() + " is nowhere");
  }
}

std::string TestNameOf(std::string scene) {
  std::ranges::replace(scene, '/', '_');
  return scene;
}

/// How long the game may stay in another scene before it is started again in the one being played.
constexpr float longestAway = 10;

/// Starts the game in that scene on the saves that earlier visits left, and plays until it quits, stays away too long
/// or has spent that many frames in the scene. Returns the frames spent there.
int Visit(const std::string& scene, const std::string& saves, uint64_t seed, int framesWanted) {
  Playthrough play("random_" + TestNameOf(scene), {.scene = scene}, {.saveDir = saves, .seed = seed});
  play.Step(2);
  if (scene.starts_with("COOP")) play.TakeSeats();
  Toddler first(play.bobo, seed), second(play.lulu, ~seed);
  int inScene = 0, away = 0;
  while (inScene < framesWanted && away < longestAway / Time::frameLength && !play.world.engine().quitRequested()) {
    first.PlayOneFrame();
    second.PlayOneFrame();
    play.Step();
    if (play.frame() % 60 == 0) ExpectFiniteTransforms(play);
    if (Scenes::active().name() == scene) {
      ++inScene;
      away = 0;
    } else {
      ++away;
    }
  }
  if (inScene == 0) play.Fail("the scene never began");
  return inScene;
}

class RandomPlay : public testing::TestWithParam<std::string> {};

/// The minutes are spent in the scene itself, however often the player quits or wanders off.
TEST_P(RandomPlay, BreaksNothing) {
  const TemporaryFolder saves;
  const int framesWanted = TestWorld::Setting("BOBOLULU_RANDOM_MINUTES", 1) * CeilToInt(60 / Time::frameLength);
  int played = 0;
  for (uint64_t visit = 0; played < framesWanted && !HasFailure(); ++visit) {
    SCOPED_TRACE(fmt::format("visit {}", visit));
    played += Visit(GetParam(), saves.path(), TestWorld::DefaultSeed() + (visit << 32), framesWanted - played);
  }
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::ValuesIn(ScenesToPlay()),
                         [](const auto& test) { return TestNameOf(test.param); });

}  // namespace

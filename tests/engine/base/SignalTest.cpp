/*
 * Changes, destroys and replaces signals and callbacks from inside their own handlers, and checks
 * which handlers still get called.
 */
#include "engine/content/Type.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;

struct Tally : Component {
  void Add(int amount) { sum += amount; }
  void Bump() { sum += 100; }

  int sum = 0;
};
ENGINE_COMPONENT(Tally);

TEST(Signal, CanBeChangedOrDestroyedWhileItIsRaised) {
  auto signal = std::make_unique<Signal<>>();
  std::string calls;
  Subscription first = 0;
  first = signal->Add([&] {
    signal->Remove(first);
    // A handler added during a raise waits for the next one, so the first raise gives "ab" and the
    // second "bc".
    signal->Add([&] {
      signal.reset();
      // Reads a capture after the signal is gone, so the running handler has to outlive it.
      calls += 'c';
    });
    calls += 'a';
  });
  signal->Add([&] { calls += 'b'; });
  signal->Raise();
  signal->Raise();
  EXPECT_EQ(calls, "abbc");
}

TEST(Signal, DropsOneMethodOrADeadSubscriber) {
  TestWorld world;
  Tally& kept = Object::Create("Kept").Add<Tally>();
  Tally& doomed = Object::Create("Doomed").Add<Tally>();
  Signal<int> signal;
  signal.Add(&kept, &Tally::Add);
  signal.Add(&kept, &Tally::Bump);
  signal.Add(&doomed, &Tally::Add);
  signal.Raise(1);
  signal.Remove(&kept, &Tally::Bump);
  doomed.object().Destroy();
  world.Run();
  signal.Raise(2);
  // 1 + 100 from the first raise, then 2 alone.
  EXPECT_EQ(kept.sum, 103);
  EXPECT_EQ(doomed.sum, 1);
}

TEST(Callback, KeepsItsCapturesWhileItReplacesItself) {
  Callback<std::string()> callback;
  callback = [&callback, text = std::string(50, 'a')] {
    callback = [] { return std::string("second"); };
    return text;
  };
  EXPECT_EQ(callback(), std::string(50, 'a'));
  EXPECT_EQ(callback(), "second");
}

}  // namespace

/*
 * Measures what loading, playing and reloading a scene cost, and prints each figure as it is
 * known. RunBenchmark times the load and the first frame before it adds any scenery, so copies
 * don't weigh on those two. MeasureFrames then plays a warm-up and the measured frames with one
 * continuous script, and MeasureReloads comes last, because it starts the scene anew and so ends
 * the walk. Peak memory is read at the very end and covers all of it.
 */
#include "app/Benchmark.h"

#include <malloc.h>
#include <sys/resource.h>

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <sstream>

#include "app/InputScript.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"

using namespace engine;

namespace {

/// The opening transition, and the shaders' first use.
constexpr int warmUpFrames = 120;
// Enough visits for caches and pools to fill, so that later growth of the heap points at the
// reloads themselves.
constexpr int warmUpVisits = 20;
constexpr int framesPerVisit = 5;
constexpr float sceneryCopyOffset = 1000;
constexpr double bytesPerMebibyte = 1 << 20;

// The same helper reads wall clocks and processor-time clocks, so only differences between two
// readings of one clock mean anything.
double Milliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void Report(std::string_view name, double value) { fmt::print("{} {:.3f}\n", name, value); }

/// On the boot-time clock, from the kernel's own record: up to one of its ticks early, and never late.
double ProcessStarted() {
  std::ifstream file("/proc/self/stat");
  const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The program's name, in brackets, may hold spaces; the start time is the 20th field after it.
  std::istringstream fields(stat.substr(stat.rfind(')') + 1));
  // The 19 reads skip the fields from the process state onwards, and the next read takes the start
  // time. It counts clock ticks since boot: with 100 ticks a second, 12345 ticks become 123450 ms.
  std::string field;
  for (int i = 1; i < 20; ++i) fields >> field;
  unsigned long long ticks = 0;
  fields >> ticks;
  return static_cast<double>(ticks) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Lays copies of everything that is drawn far above the level.
void MultiplyScenery(int copies) {
  // Gathered before the first copy exists, so copies are never copied again: 50 renderers and 3
  // copies add 150 objects.
  const std::vector<Renderer*> originals = Scenes::FindAll<Renderer>();
  const AssetPtr<Mesh> mesh = LoadAsset<Mesh>("shapes/circle");
  for (int copy = 1; copy <= copies; ++copy) {
    for (const Renderer* original : originals) {
      Object& object = Object::Create("Copy");
      // Only the position is taken from the original. With an offset of 1000, the second copy lies
      // 2000 above it.
      object.transform().SetPosition(original->transform().position() +
                                     up * (sceneryCopyOffset * static_cast<float>(copy)));
      object.Add<MeshRenderer>().mesh = mesh;
    }
  }
}

// Needs at least one frame, since the means divide by the count and the percentile indexes the
// sorted times.
void MeasureFrames(Engine& game, const BenchmarkOptions& options) {
  std::ifstream file;
  if (!options.inputFile.empty()) {
    file.open(options.inputFile);
    if (!file) Fail("can't read {}", options.inputFile);
  }
  // With 120 warm-up frames this reads "60 Horizontal 1": the player stands for half the warm-up,
  // then walks on through all measured frames.
  std::istringstream walk(fmt::format("{} Horizontal 1", warmUpFrames / 2));
  InputScript script(file.is_open() ? static_cast<std::istream&>(file) : walk,
                     file.is_open() ? options.inputFile : "the benchmark");
  const auto play = [&](int frame) {
    script.Apply(frame);
    game.RunFrame();
    game.onDraw.Raise(1);
  };
  for (int frame = 0; frame < warmUpFrames; ++frame) play(frame);

  // Read after the warm-up, so that its cost stays out of both processor-time figures.
  const double allThreads = Milliseconds(CLOCK_PROCESS_CPUTIME_ID), mainThread = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
  std::vector<double> times;
  for (int frame = 0; frame < options.frames; ++frame) {
    const double start = Milliseconds(CLOCK_MONOTONIC);
    // Frame numbers go on from the warm-up, so a script line for frame 120 takes effect in the
    // first measured frame.
    play(warmUpFrames + frame);
    times.push_back(Milliseconds(CLOCK_MONOTONIC) - start);
  }
  Report("main_thread_cpu_ms", (Milliseconds(CLOCK_THREAD_CPUTIME_ID) - mainThread) / options.frames);
  Report("all_threads_cpu_ms", (Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - allThreads) / options.frames);
  std::ranges::sort(times);
  Report("frame_ms_mean", std::reduce(times.begin(), times.end()) / options.frames);
  // For 600 frames the index is 599 * 99 / 100 = 593, which leaves the six slowest frames above
  // it.
  Report("frame_ms_p99", times[(times.size() - 1) * 99 / 100]);
  if (options.drawing) Report("draw_calls", Graphics::drawCalls());
}

void MeasureReloads(Engine& game, const BenchmarkOptions& options) {
  const auto heapAfter = [&](int visits) {
    for (int visit = 0; visit < visits; ++visit) {
      // Starts the scene directly rather than through StartPoint::Enter, so the story slot isn't
      // written again and the player isn't placed.
      game.Start(options.start.scene);
      for (int frame = 0; frame < framesPerVisit; ++frame) game.RunFrame();
      game.onDraw.Raise(1);
    }
    const struct mallinfo2 heap = mallinfo2();
    // Adds blocks that malloc mapped separately to those in use on its heap, or large allocations
    // would be missed.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / bytesPerMebibyte;
  };
  Report("heap_mib_before_reloads", heapAfter(warmUpVisits));
  Report("heap_mib_after_reloads", heapAfter(options.reloads));
}

}  // namespace

void RunBenchmark(Engine::Options engineOptions, const BenchmarkOptions& options) {
  Engine game(std::move(engineOptions));
  if (!Window::Get().SetMode(options.size, false)) Fail("no picture can be {}x{}", options.size.x, options.size.y);
  const double loadBegan = Milliseconds(CLOCK_MONOTONIC);
  options.start.Enter(game);
  Report("load_ms", Milliseconds(CLOCK_MONOTONIC) - loadBegan);
  game.RunFrame();
  game.onDraw.Raise(1);
  // Counting the time spent waiting for the processor or the disk, which the program's own processor time leaves out.
  Report("first_frame_ms", Milliseconds(CLOCK_BOOTTIME) - ProcessStarted());

  MultiplyScenery(options.sceneryCopies);
  MeasureFrames(game, options);
  if (options.reloads > 0) MeasureReloads(game, options);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives the peak in KiB, hence one division to reach MiB.
  Report("peak_mib", static_cast<double>(usage.ru_maxrss) / 1024);
}

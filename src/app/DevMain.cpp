/*
 * Turns the command line of the developer program into one call of a DevCommands function. The Add
 * functions declare options that write straight into the option structs in main, so those structs
 * must outlive the parsing, and a default in a struct holds wherever its option isn't given.
 * Parsing runs first and may end the program by itself, as for help or a bad option. Only then
 * does the chosen command run, inside ExitCodeOf, which turns an exception into a message and exit
 * code 1.
 */
#include "app/CommandLine.h"
#include "app/DevCommands.h"

namespace {

void AddStartOptions(CLI::App& command, StartPoint& start) {
  command.add_option("--scene", start.scene, "The scene to start in")->type_name("NAME")->required();
  command.add_option("--story", start.story, "The story index, set before the scene loads")->type_name("N");
  // The lambda is copied into the option, but it refers to the caller's StartPoint and writes to
  // it while parsing. Without the option no "phase" entry is made at all, which differs from a
  // phase of 0.
  const auto phase = [&start](int phase) { start.settings["phase"] = phase; };
  command.add_option_function<int>("--phase", phase, "Where a scene told in phases begins, for a look at one alone")
      ->type_name("N");
}

void AddPlaceOption(CLI::App& command, StartPoint& start) {
  // The comma splits the one argument into two numbers, so "--at 3.5,2" sets the point (3.5, 2).
  // Left out, the optional stays empty and StartPoint::Enter doesn't move the player.
  const auto place = [&start](const std::array<float, 2>& at) { start.at = engine::Vec2(at[0], at[1]); };
  command.add_option_function<std::array<float, 2>>("--at", place, "Places the player")
      ->type_name("X,Y")
      ->delimiter(',');
}

void AddBenchmarkOptions(CLI::App& command, BenchmarkOptions& benchmark) {
  AddStartOptions(command, benchmark.start);
  AddPlaceOption(command, benchmark.start);
  // At least 1, because the benchmark divides by this count and picks a percentile from that many
  // times. The empty description keeps the range out of the help text.
  command.add_option("--frames", benchmark.frames, "How many to measure")
      ->type_name("N")
      ->check(CLI::Range(1, 1'000'000).description(""));
  command.add_flag("--draw", benchmark.drawing, "Draws every frame, off screen");
  const auto size = [&benchmark](const std::array<int, 2>& size) { benchmark.size = engine::Vec2i(size[0], size[1]); };
  command.add_option_function<std::array<int, 2>>("--size", size, "Of the picture drawn; 1280,720 unless given")
      ->type_name("W,H")
      ->delimiter(',');
  command.add_option("--scenery-copies", benchmark.sceneryCopies, "Adds this many times the scenery, off screen")
      ->type_name("N");
  command.add_option("--reloads", benchmark.reloads, "Then reloads the scene, and compares the heap")->type_name("N");
  command.add_option("--input", benchmark.inputFile, "Plays these lines in place of walking to the right")
      ->type_name("FILE");
}

void AddRunOptions(CLI::App& command, DevCommands::RunOptions& run) {
  AddStartOptions(command, run.start);
  AddPlaceOption(command, run.start);
  // Unlike in the benchmark, 0 is allowed: the scene is loaded and summed up without playing. The
  // target is an optional, so Run can tell an absent option from a given number.
  command.add_option("--frames", run.frames, "How long to play; by default until 2 s after the last input")
      ->type_name("N")
      ->check(CLI::Range(0, 100'000'000).description(""));
  command.add_option("--input", run.inputFile, "Lines of FRAME ACTION VALUE [PLAYER]")->type_name("FILE");
  // Shows the struct's own default in the help, so the two can't drift apart.
  command.add_option("--seed", run.seed, "Of the random numbers")->type_name("N")->capture_default_str();
  command.add_option("--save-dir", run.saveDir, "A fresh one unless given")->type_name("DIR");
  command.add_option("--content", run.contentDir, "Another content folder")->type_name("DIR");
  // Being a vector, this takes several paths, and Run prints a line for each one it finds.
  command.add_option("--watch", run.watched, "Prints this object's place in every frame")->type_name("PATH");
  command.add_option("--shot", run.shotFile, "Saves the last frame")->type_name("FILE.png");
  command.add_flag("--window", run.window, "Plays in real time in a window");
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): declaring the options only throws for a mistake in this file.
int main(int argc, char** argv) {
  CLI::App app("Checks, maps and plays Bobolulu's content", "bobolulu-dev");
  // Exactly one subcommand must be given, and the choice at the end of main relies on it.
  app.require_subcommand(1);

  std::string contentDir;
  bool listUnused = false;
  CLI::App& check = *app.add_subcommand("check", "Loads all content and prints its errors");
  check.add_option("--content", contentDir, "Another content folder")->type_name("DIR");
  check.add_flag("--unused", listUnused, "Also lists the components that no scene places");

  StartPoint mapped;
  std::string mapFile;
  CLI::App& map = *app.add_subcommand("map", "Draws a whole level with its colliders, triggers and named points");
  // There is no "--at" for a map, so its start never places the player.
  AddStartOptions(map, mapped);
  map.add_option("--out", mapFile, "The picture")->type_name("FILE.png")->required();

  DevCommands::RunOptions run;
  AddRunOptions(*app.add_subcommand("run", "Plays a scene and prints JSON lines"), run);

  BenchmarkOptions measured;
  CLI::App& benchmark = *app.add_subcommand("benchmark", "Measures loading a scene and walking through it");
  AddBenchmarkOptions(benchmark, measured);

  if (const std::optional<int> exitCode = ParseCommandLine(app, argc, argv)) return *exitCode;
  return ExitCodeOf(app, [&] {
    // An App converts to true once it has been parsed. As one of the four must have been, what is
    // left after the other three is "run".
    if (check) return DevCommands::Check(contentDir, listUnused);
    if (benchmark) return DevCommands::Benchmark(measured);
    return map ? DevCommands::Map(mapped, mapFile) : DevCommands::Run(run);
  });
}

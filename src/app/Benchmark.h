#pragma once

#include <string>

#include "app/StartPoint.h"
#include "engine/platform/Window.h"

struct BenchmarkOptions {
  StartPoint start;
  int frames = 600;
  bool drawing = false;
  engine::Vec2i size = engine::Window::defaultSize;  ///< Of the picture drawn.
  int sceneryCopies = 0;
  int reloads = 0;
  std::string inputFile;  ///< Played in place of the walk to the right, from the start of the warm-up.
};

/// Walks the player to the right, or plays an input file, as fast as the machine allows, and prints what that cost as
/// `name value` lines.
void RunBenchmark(engine::Engine::Options engineOptions, const BenchmarkOptions& options);

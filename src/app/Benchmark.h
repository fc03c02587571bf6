#pragma once

#include "app/StartPoint.h"
#include "engine/platform/Window.h"

struct BenchmarkOptions {
  StartPoint start;
  int frames = 600;
  bool drawing = false;
  engine::Vec2i size = engine::Window::defaultSize;  ///< Of the picture drawn.
  int sceneryCopies = 0;
  int reloads = 0;
};

/// Walks the player to the right as fast as the machine allows, and prints what that cost as `name value` lines.
void RunBenchmark(engine::Engine::Options engineOptions, const BenchmarkOptions& options);

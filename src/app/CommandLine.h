#pragma once

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

/// The exit code if the program is to end here: 0 after `--help` or `--version`, 2 after a bad option.
inline std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
  app.failure_message(CLI::FailureMessage::help);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : 2;
  }
  return std::nullopt;
}

/// Runs the program's work, and turns what ends it early into one line and exit code 1.
template <class Work>
int ExitCodeOf(const CLI::App& app, Work work) {
  try {
    return work();
  } catch (const std::exception& error) {
    std::cerr << app.get_name() << ": " << error.what() << '\n';
    return 1;
  }
}

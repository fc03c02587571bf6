#pragma once

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <string>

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

/// Runs the program's work, and turns what ends it early into a message on stderr, also given to `show`, and exit
/// code 1.
template <class Work>
int ExitCodeOf(const CLI::App& app, Work work, void (*show)(const std::string& message) = nullptr) {
  try {
    return work();
  } catch (const std::exception& error) {
    std::cerr << app.get_name() << ": " << error.what() << '\n';
    if (show) show(error.what());
    return 1;
  }
}

/*
 * Runs a built program through the shell in a temporary folder and gathers its exit code and
 * output. Both streams go to files there, which the next run overwrites.
 */
#include "support/Programs.h"

#include <sys/wait.h>

#include <fstream>

#include "app/Installation.h"
#include "engine/base/Log.h"

nlohmann::json Programs::Outcome::summary() const {
  // The last brace has to open the summary, so the summary must be an object with no other object
  // inside.
  const size_t start = out.rfind('{');
  if (start == std::string::npos) engine::Fail("the run printed no summary: {}", err);
  return nlohmann::json::parse(out.substr(start));
}

Programs::Outcome Programs::Run(const std::string& command, const std::string& environment) const {
  const std::string line = fmt::format("cd '{}' && {} '{}'/{} >out 2>err", folder_.path(), environment,
                                       Installation::programDir().string(), command);
  const int status = std::system(line.c_str());
  return {WEXITSTATUS(status), Read("out"), Read("err")};
}

std::string Programs::Read(const std::string& name) const {
  std::ifstream file(PathOf(name));
  return {std::istreambuf_iterator<char>(file), {}};
}

void Programs::Write(const std::string& name, std::string_view text) const { std::ofstream(PathOf(name)) << text; }

#pragma once

#include <string>
#include <vector>

/// The arguments that a dialogue action carries.
struct ActionParam {
  bool boolParam = false;
  int intParam = 0;
  std::vector<std::string> stringParam;
  float floatParam = 0;
};

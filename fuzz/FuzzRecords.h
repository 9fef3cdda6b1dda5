// A small record graph with every shape a record file can hold, shared by the storage fuzz targets.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Record.h"

namespace fuzz {

enum class Kind { Ramp = 0, Loop = 3 };

struct Part {
  std::string id;
  int count = 0;
  float weight = 0;
  bool on = false;
  Kind kind = Kind::Ramp;
};
STUNTLINE_RECORD(Part, "Part", id, count, weight, on, kind)

struct Assembly {
  std::shared_ptr<Part> main;
  std::optional<Part> spare;
  std::vector<Part> parts;
  std::vector<std::shared_ptr<Assembly>> children;
  std::vector<std::string> tags;
  double version = 1;
};
STUNTLINE_RECORD(Assembly, "Assembly", main, spare, parts, children, tags, version)

}  // namespace fuzz

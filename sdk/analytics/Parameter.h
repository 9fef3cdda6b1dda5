// One parameter of an analytics event: a name and a text, integer or floating-point value.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace sdk::analytics {

struct Parameter {
  using Value = std::variant<std::string, std::int64_t, double>;

  Parameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
  Parameter(std::string name, const char* value) : name(std::move(name)), value(std::string(value)) {}
  Parameter(std::string name, std::int64_t value) : name(std::move(name)), value(value) {}
  Parameter(std::string name, int value) : name(std::move(name)), value(std::int64_t{value}) {}
  Parameter(std::string name, double value) : name(std::move(name)), value(value) {}

  std::string name;
  Value value;
};

}  // namespace sdk::analytics

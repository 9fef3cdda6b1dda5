// Damage found while reading a record: the reason, and the path of fields that leads to it.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace engine {

class RecordError : public std::exception {
 public:
  explicit RecordError(std::string reason);

  /// Prepends a field name or a list index ("[3]") to the path where the damage was found.
  void Within(std::string_view step);
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string path_;
  std::string reason_;
  std::string message_;
};

}  // namespace engine

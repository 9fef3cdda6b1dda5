// Typed reading of one node of a layout file, reporting every problem by file and node path.
//
// Problems are logged as "UiLayout: <file>: node '<path>': <problem>" and the field keeps its default,
// so a bad field never stops the rest of the screen from building. Fields never read are reported as
// unknown.
#pragma once

#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine::ui {

class UiNodeReader {
 public:
  /// `prefix` names a nested section in messages ("layoutGroup.").
  UiNodeReader(const nlohmann::json& node, std::string source, std::string path, std::string prefix = "");
  UiNodeReader(const UiNodeReader&) = delete;
  UiNodeReader& operator=(const UiNodeReader&) = delete;

  const std::string& source() const { return source_; }
  const std::string& path() const { return path_; }
  void Error(std::string_view problem) const;

  /// Whether the field is present (and counts it as read).
  bool Has(std::string_view key);
  std::optional<float> Float(std::string_view key);
  std::optional<int> Int(std::string_view key);
  std::optional<bool> Bool(std::string_view key);
  std::optional<std::string> String(std::string_view key);
  /// [x, y].
  std::optional<Vector2> Vec2(std::string_view key);
  /// A number, or an array of `count` numbers.
  std::optional<std::vector<float>> Numbers(std::string_view key, std::size_t count);
  /// "#RRGGBB" or "#RRGGBBAA" (or the short forms).
  std::optional<Color> ColorValue(std::string_view key);
  /// A nested object, or nullptr (logged when present but not an object).
  const nlohmann::json* Object(std::string_view key);
  const nlohmann::json* Array(std::string_view key);

  template <class E>
  std::optional<E> Enum(std::string_view key, std::initializer_list<std::pair<std::string_view, E>> names) {
    std::optional<std::string> s = String(key);
    if (!s) return std::nullopt;
    std::string valid;
    for (const auto& [name, value] : names) {
      if (name == *s) return value;
      valid += (valid.empty() ? "" : ", ") + std::string(name);
    }
    FieldError(key, "'" + *s + "' is not one of " + valid);
    return std::nullopt;
  }

  /// Warns about every field that was never read.
  void WarnUnused() const;

 private:
  const nlohmann::json* Field(std::string_view key);
  void FieldError(std::string_view key, std::string_view problem) const;

  const nlohmann::json& node_;
  std::string source_;
  std::string path_;
  std::string prefix_;
  std::set<std::string, std::less<>> used_;
};

}  // namespace engine::ui

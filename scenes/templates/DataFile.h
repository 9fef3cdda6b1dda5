// Reads the fields of a content file (a car, a character, a wheel) with their ranges, naming the file
// and the field when one is missing or wrong, so a file is refused with one clear line.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace scenes {

/// Thrown at the first bad field; what() is "<file>: field '<field>': <problem>" (no field for a file
/// that cannot be read or parsed).
class DataFileError : public std::runtime_error {
 public:
  DataFileError(const std::string& file, const std::string& field, const std::string& problem);
};

/// `read` applied to the parsed `file`, or `fallback` after one error line that names the file and the
/// field ("<kind> file refused, using the default: cars/3.json: field 'mass': ...").
template <class T, class Read>
T ReadOrDefault(const std::string& file, std::string_view kind, Read read, T fallback);
/// The error line of ReadOrDefault.
void LogRefused(std::string_view kind, const DataFileError& error);

class DataFile {
 public:
  /// `file` names the file in messages ("cars/3.json"); `root` must outlive the reader.
  DataFile(const nlohmann::json& root, std::string file, std::string prefix = "");

  /// The file under the assets folder, parsed; a missing or malformed file throws with the parser's reason.
  static nlohmann::json Load(const std::string& file);

  /// Throws unless the file's "version" is `version`.
  void RequireVersion(int version) const;
  float Number(std::string_view field, float min, float max) const;
  float Number(std::string_view field, float min, float max, float fallback) const;
  int Integer(std::string_view field, int min, int max, int fallback) const;
  bool Flag(std::string_view field, bool fallback) const;
  /// Three numbers, each in [min, max].
  engine::Vector3 Vector(std::string_view field, float min, float max) const;
  engine::Vector3 Vector(std::string_view field, float min, float max, engine::Vector3 fallback) const;
  /// "#RRGGBB" (or "#RRGGBBAA").
  engine::Color Colour(std::string_view field) const;
  std::string Text(std::string_view field) const;
  /// One of `choices`; `fallback` when the field is absent.
  std::string Choice(std::string_view field, const std::vector<std::string>& choices,
                     std::optional<std::string> fallback = std::nullopt) const;
  /// A reader of the object at `field`.
  DataFile Object(std::string_view field) const;
  /// Readers of the objects of the array at `field`; none when it is absent.
  std::vector<DataFile> Objects(std::string_view field) const;
  bool Has(std::string_view field) const { return root_.contains(field); }

 private:
  const nlohmann::json& Require(std::string_view field) const;
  [[noreturn]] void Fail(std::string_view field, const std::string& problem) const;
  std::string Path(std::string_view field) const;

  const nlohmann::json& root_;
  std::string file_;
  std::string prefix_;
};

template <class T, class Read>
T ReadOrDefault(const std::string& file, std::string_view kind, Read read, T fallback) {
  try {
    return read(DataFile::Load(file), file);
  } catch (const DataFileError& e) {
    LogRefused(kind, e);
    return fallback;
  }
}

}  // namespace scenes

/*
 * Turns a parsed JSON object into checked values, one getter per kind of field. The getters fetch
 * their value through Require and report a bad one through Fail, which throws a DataFileError
 * carrying the file and the field's full path. Object and Objects return readers over parts of the
 * same JSON tree with a longer prefix, so a nested fault is still named from the root. The tree is
 * referenced and not copied, so it must stay alive as long as a reader uses it.
 */
#include "scenes/templates/DataFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ColorUtility.h"

namespace scenes {
namespace {

// Cuts the padding of std::to_string, which writes six decimals: "0.200000" becomes "0.2", and
// "8.000000" becomes "8." and then "8". The dot stops the trimming, so the zeros of a bound such
// as 10 survive.
std::string Range(float min, float max) {
  auto text = [](float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  };
  return text(min) + ".." + text(max);
}

}  // namespace

void LogRefused(std::string_view kind, const DataFileError& error) {
  engine::Debug::LogError(std::string(kind) + " file refused, using the default: " + error.what());
}

DataFileError::DataFileError(const std::string& file, const std::string& field, const std::string& problem)
    : std::runtime_error(file + (field.empty() ? "" : ": field '" + field + "'") + ": " + problem) {}

// The object check comes after all members are set, because Fail builds its message from file_ and
// prefix_. The empty field makes the message name the object itself, or just the file at the root.
DataFile::DataFile(const nlohmann::json& root, std::string file, std::string prefix)
    : root_(root), file_(std::move(file)), prefix_(std::move(prefix)) {
  if (!root_.is_object()) Fail("", "expected an object");
}

// Failures leave here as DataFileError, the one type ReadOrDefault catches to fall back on the
// default.
nlohmann::json DataFile::Load(const std::string& file) {
  std::ifstream in(engine::Resources::AssetsRoot() / file, std::ios::binary);
  if (!in) throw DataFileError(file, "", "cannot be read");
  // Every parser error, not only parse_error: a number beyond a double is an out_of_range.
  try {
    return nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    throw DataFileError(file, "", std::string("malformed: ") + e.what());
  }
}

// The version must be written as a whole number: 1 passes for version 1, while 1.0 is stored as a
// floating value and is refused.
void DataFile::RequireVersion(int version) const {
  const nlohmann::json& value = Require("version");
  if (!value.is_number_integer() || value.get<int>() != version)
    Fail("version", "expected " + std::to_string(version));
}

// With prefix "parts[1]", the field "size" gives "parts[1].size", and an empty field gives
// "parts[1]".
std::string DataFile::Path(std::string_view field) const {
  if (prefix_.empty()) return std::string(field);
  if (field.empty()) return prefix_;
  return prefix_ + "." + std::string(field);
}

void DataFile::Fail(std::string_view field, const std::string& problem) const {
  throw DataFileError(file_, Path(field), problem);
}

// The reference points into the caller's JSON tree. A field holding null counts as present here
// and in Has, so it fails the getter's type check and does not bring in the fallback.
const nlohmann::json& DataFile::Require(std::string_view field) const {
  auto it = root_.find(field);
  if (it == root_.end()) Fail(field, "missing");
  return *it;
}

float DataFile::Number(std::string_view field, float min, float max) const {
  const nlohmann::json& value = Require(field);
  if (!value.is_number()) Fail(field, "expected a number in " + Range(min, max));
  // Narrowing to float before the comparison keeps the bounds inclusive: 0.2 in a file becomes
  // exactly 0.2f and passes a minimum of 0.2f, whereas the double 0.2 is slightly smaller and
  // would be refused.
  const float number = value.get<float>();
  if (!std::isfinite(number) || number < min || number > max)
    Fail(field, "expected a number in " + Range(min, max));
  return number;
}

// The fallback stands in only for an absent field; a present but bad value still throws. The
// fallback itself is not checked against the range.
float DataFile::Number(std::string_view field, float min, float max, float fallback) const {
  return Has(field) ? Number(field, min, max) : fallback;
}

int DataFile::Integer(std::string_view field, int min, int max, int fallback) const {
  if (!Has(field)) return fallback;
  const nlohmann::json& value = Require(field);
  // The type test must come first: get<int> on a string throws the JSON library's own exception,
  // which ReadOrDefault does not catch.
  if (!value.is_number_integer() || value.get<int>() < min || value.get<int>() > max)
    Fail(field, "expected a whole number in " + std::to_string(min) + ".." + std::to_string(max));
  return value.get<int>();
}

bool DataFile::Flag(std::string_view field, bool fallback) const {
  if (!Has(field)) return fallback;
  const nlohmann::json& value = Require(field);
  if (!value.is_boolean()) Fail(field, "expected true or false");
  return value.get<bool>();
}

// Whole numbers are accepted as components too. A wrong length, a wrong type and a value out of
// range share one message, which names the field but not the component.
engine::Vector3 DataFile::Vector(std::string_view field, float min, float max) const {
  const nlohmann::json& value = Require(field);
  const std::string expected = "expected [x, y, z], each in " + Range(min, max);
  if (!value.is_array() || value.size() != 3) Fail(field, expected);
  float v[3];
  for (std::size_t i = 0; i < 3; ++i) {
    if (!value[i].is_number()) Fail(field, expected);
    v[i] = value[i].get<float>();
    if (!std::isfinite(v[i]) || v[i] < min || v[i] > max) Fail(field, expected);
  }
  return {v[0], v[1], v[2]};
}

engine::Vector3 DataFile::Vector(std::string_view field, float min, float max,
                                 engine::Vector3 fallback) const {
  return Has(field) ? Vector(field, min, max) : fallback;
}

// The length test refuses short forms before the parser sees them: "#FFF" has 4 characters,
// "#RRGGBB" has 7.
engine::Color DataFile::Colour(std::string_view field) const {
  const nlohmann::json& value = Require(field);
  engine::Color color;
  if (!value.is_string() || value.get<std::string>().size() < 7 ||
      !engine::ui::ColorUtility::TryParseHtmlString(value.get<std::string>(), color))
    Fail(field, "expected a colour \"#RRGGBB\"");
  return color;
}

std::string DataFile::Text(std::string_view field) const {
  const nlohmann::json& value = Require(field);
  if (!value.is_string() || value.get<std::string>().empty()) Fail(field, "expected a text");
  return value.get<std::string>();
}

std::string DataFile::Choice(std::string_view field, const std::vector<std::string>& choices,
                             std::optional<std::string> fallback) const {
  // Without a fallback, an absent field goes on to Require and is reported as missing. The
  // fallback is returned as given, without being looked up in the choices.
  if (!Has(field) && fallback) return *fallback;
  const nlohmann::json& value = Require(field);
  std::string list;
  for (const std::string& c : choices) list += (list.empty() ? "\"" : ", \"") + c + "\"";
  if (!value.is_string() ||
      std::find(choices.begin(), choices.end(), value.get<std::string>()) == choices.end())
    Fail(field, "expected one of " + list);
  return value.get<std::string>();
}

// The child reader refers to the same tree, so it may outlive this reader but not the root JSON.
DataFile DataFile::Object(std::string_view field) const {
  const nlohmann::json& value = Require(field);
  if (!value.is_object()) Fail(field, "expected an object");
  return DataFile(value, file_, Path(field));
}

std::vector<DataFile> DataFile::Objects(std::string_view field) const {
  std::vector<DataFile> out;
  if (!Has(field)) return out;
  const nlohmann::json& value = Require(field);
  if (!value.is_array()) Fail(field, "expected a list of objects");
  for (std::size_t i = 0; i < value.size(); ++i) {
    // The index goes into the path: a bad "size" in the second object of "parts" is reported as
    // "parts[1].size". One item that is not an object refuses the whole list.
    const std::string item = std::string(field) + "[" + std::to_string(i) + "]";
    if (!value[i].is_object()) Fail(item, "expected an object");
    out.emplace_back(value[i], file_, Path(item));
  }
  return out;
}

}  // namespace scenes

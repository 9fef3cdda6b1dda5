#include "engine/storage/Record.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/log/Debug.h"

namespace engine::record {
namespace {

// A tag read from a file may be anything; the log line shows a short, printable part of it.
std::string Shown(const std::string& text) {
  constexpr std::size_t kShown = 40;
  std::string out;
  for (char c : text.substr(0, kShown)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
  return text.size() > kShown ? out + "..." : out;
}

// The kind of a value as a log line names it; a float that is no number is named for what it is.
std::string Kind(const nlohmann::json& value) {
  if (value.is_number_float()) {
    const double v = value.get<double>();
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-infinity" : "infinity";
  }
  return value.type_name();
}

}  // namespace

RecordError Mismatch(std::string_view expected, const nlohmann::json& found) {
  return RecordError(fmt::format("expected {}, found {}", expected, Kind(found)));
}

bool IsNotANumber(const nlohmann::json& value) {
  return value.is_null() || (value.is_number_float() && !std::isfinite(value.get<double>()));
}

void LogNotANumber(const nlohmann::json& record, std::string_view name, const nlohmann::json& value) {
  Debug::LogWarning(fmt::format("Record \"{}\": {} holds {}, not a number; it keeps its default",
                                Shown(record.value(kTypeKey, std::string())), name, Kind(value)));
}

void ExpectRecord(const nlohmann::json& value, std::string_view typeName) {
  if (!value.is_object()) throw Mismatch(fmt::format("a \"{}\" record", typeName), value);
  auto tag = value.find(kTypeKey);
  if (tag == value.end() || !tag->is_string()) {
    throw RecordError(
        fmt::format("expected a \"{}\" record, found an object without a {} tag", typeName, kTypeKey));
  }
  if (tag->get_ref<const std::string&>() != typeName) {
    throw RecordError(fmt::format("expected a \"{}\" record, found \"{}\"", typeName,
                                  Shown(tag->get_ref<const std::string&>())));
  }
}

}  // namespace engine::record

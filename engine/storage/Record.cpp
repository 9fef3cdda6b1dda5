#include "engine/storage/Record.h"

#include <fmt/format.h>

namespace engine::record {
namespace {

// A tag read from a file may be anything; the log line shows a short, printable part of it.
std::string Shown(const std::string& text) {
  constexpr std::size_t kShown = 40;
  std::string out;
  for (char c : text.substr(0, kShown)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
  return text.size() > kShown ? out + "..." : out;
}

}  // namespace

RecordError Mismatch(std::string_view expected, const nlohmann::json& found) {
  return RecordError(fmt::format("expected {}, found {}", expected, found.type_name()));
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

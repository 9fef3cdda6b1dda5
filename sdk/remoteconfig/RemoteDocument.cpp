/*
 * Turns a JSON object of plain values into a map of texts, or gives nullopt with the reason in
 * `error`. One bad key or value refuses the whole document, so no partial set comes out. An empty
 * object is accepted and gives an empty map.
 */
#include "sdk/remoteconfig/RemoteDocument.h"

#include <nlohmann/json.hpp>

#include "sdk/Redact.h"

namespace sdk::remoteconfig {

std::optional<std::map<std::string, std::string>> RemoteDocument::Parse(std::string_view bytes,
                                                                        std::string& error) {
  using nlohmann::json;
  // Anything below the top level is discarded while parsing, so hostile nesting costs nothing.
  bool nested = false;
  // The top object starts at depth 0 and its members come at depth 1, so in {"a":{"b":1}} the
  // inner object_start at depth 1 sets `nested`.
  json::parser_callback_t flat = [&nested](int depth, json::parse_event_t event, json&) {
    if (depth > 1 || (depth == 1 && (event == json::parse_event_t::object_start ||
                                     event == json::parse_event_t::array_start))) {
      nested = true;
      return false;
    }
    return true;
  };
  json document = json::parse(bytes.begin(), bytes.end(), flat, /*allow_exceptions=*/false);
  if (document.is_discarded()) {
    error = "not JSON";
    return std::nullopt;
  }
  if (!document.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  if (nested) {
    error = "a value is an object or an array";
    return std::nullopt;
  }
  if (document.size() > kMaxKeys) {
    error = "more than " + std::to_string(kMaxKeys) + " keys";
    return std::nullopt;
  }
  std::map<std::string, std::string> values;
  for (const auto& [key, value] : document.items()) {
    if (key.empty() || key.size() > kMaxKeyLength) {
      error = "a key is empty or longer than " + std::to_string(kMaxKeyLength) + " characters";
      return std::nullopt;
    }
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (value.is_boolean() || value.is_number()) {
      // dump() gives the JSON spelling, so true becomes "true" and 5 becomes "5", which
      // ConfigValue's typed readings parse. A null ends in the error below.
      values[key] = value.dump();
    } else {
      error = "the value of '" + LoggedValue(key) + "' is not a text, number or boolean";
      return std::nullopt;
    }
  }
  return values;
}

}  // namespace sdk::remoteconfig

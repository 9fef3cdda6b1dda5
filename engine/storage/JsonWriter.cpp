#include "engine/storage/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>

namespace engine {

std::string JsonWriter::Write(const nlohmann::json& value) {
  std::string out;
  // A save is a few KB; growing from empty copied it a dozen times.
  out.reserve(std::size_t{16} << 10);
  Append(value, out);
  return out;
}

void JsonWriter::Append(const nlohmann::json& value, std::string& out) {
  switch (value.type()) {
    case nlohmann::json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, item] : value.get_ref<const nlohmann::json::object_t&>()) {
        if (!first) out += ',';
        first = false;
        AppendString(key, out);
        out += ':';
        Append(item, out);
      }
      out += '}';
      return;
    }
    case nlohmann::json::value_t::array: {
      out += '[';
      bool first = true;
      for (const nlohmann::json& item : value.get_ref<const nlohmann::json::array_t&>()) {
        if (!first) out += ',';
        first = false;
        Append(item, out);
      }
      out += ']';
      return;
    }
    case nlohmann::json::value_t::string:
      AppendString(value.get_ref<const std::string&>(), out);
      return;
    case nlohmann::json::value_t::boolean:
      out += value.get<bool>() ? "true" : "false";
      return;
    case nlohmann::json::value_t::null:
      out += "null";
      return;
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: {
      char digits[24];
      char* end = value.is_number_unsigned()
                      ? std::to_chars(digits, digits + sizeof digits, value.get<std::uint64_t>()).ptr
                      : std::to_chars(digits, digits + sizeof digits, value.get<std::int64_t>()).ptr;
      out.append(digits, end);
      return;
    }
    default:
      // Floats (nlohmann's shortest round-trip form) and the rest are rare in a save: its own writer keeps
      // them exactly as before.
      out += value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      return;
  }
}

void JsonWriter::AppendString(const std::string& text, std::string& out) {
  // Printable ASCII without quotes or backslashes is written as it is; anything else (escapes, UTF-8, invalid
  // bytes to replace) goes through nlohmann's escaping.
  const bool plain = std::all_of(text.begin(), text.end(),
                                 [](char c) { return c >= 0x20 && c <= 0x7e && c != '"' && c != '\\'; });
  if (!plain) {
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return;
  }
  out += '"';
  out += text;
  out += '"';
}

}  // namespace engine

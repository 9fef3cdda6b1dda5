/*
 * Turns the JSON fields of one layout node into typed optionals, so a caller can tell a usable
 * value from one it should leave at its default. The typed readers go through Field, directly or
 * by way of String, which finds the key and records it as read; the reader then checks the JSON
 * type and logs a mismatch through FieldError. A missing field gives an empty result without a
 * message. The record of read keys feeds WarnUnused, so that call belongs after the last read.
 */
#include "engine/ui/UiNodeReader.h"

#include "engine/log/Debug.h"
#include "engine/ui/ColorUtility.h"

namespace engine::ui {

// Keeps a reference to the node, not a copy: the JSON must outlive this reader and the pointers
// that Object and Array hand out.
UiNodeReader::UiNodeReader(const nlohmann::json& node, std::string source, std::string path,
                           std::string prefix)
    : node_(node), source_(std::move(source)), path_(std::move(path)), prefix_(std::move(prefix)) {}

void UiNodeReader::Error(std::string_view problem) const {
  Debug::LogError("UiLayout: " + source_ + ": node '" + path_ + "': " + std::string(problem));
}

void UiNodeReader::FieldError(std::string_view key, std::string_view problem) const {
  Error("field '" + prefix_ + std::string(key) + "': " + std::string(problem));
}

const nlohmann::json* UiNodeReader::Field(std::string_view key) {
  if (!node_.is_object()) return nullptr;
  auto it = node_.find(key);
  if (it == node_.end()) return nullptr;
  // Marked before the type is checked, so a field of the wrong type gets its type error but is not
  // also reported as unknown.
  used_.emplace(key);
  return &*it;
}

bool UiNodeReader::Has(std::string_view key) {
  return Field(key) != nullptr;
}

std::optional<float> UiNodeReader::Float(std::string_view key) {
  const nlohmann::json* f = Field(key);
  if (!f) return std::nullopt;
  if (!f->is_number()) {
    FieldError(key, "expected a number, found " + f->dump());
    return std::nullopt;
  }
  return f->get<float>();
}

std::optional<int> UiNodeReader::Int(std::string_view key) {
  const nlohmann::json* f = Field(key);
  if (!f) return std::nullopt;
  // A number written as 3.0 is stored as floating point and is refused here, though Float takes
  // both 3 and 3.0.
  if (!f->is_number_integer()) {
    FieldError(key, "expected a whole number, found " + f->dump());
    return std::nullopt;
  }
  return f->get<int>();
}

std::optional<bool> UiNodeReader::Bool(std::string_view key) {
  const nlohmann::json* f = Field(key);
  if (!f) return std::nullopt;
  if (!f->is_boolean()) {
    FieldError(key, "expected true or false, found " + f->dump());
    return std::nullopt;
  }
  return f->get<bool>();
}

std::optional<std::string> UiNodeReader::String(std::string_view key) {
  const nlohmann::json* f = Field(key);
  if (!f) return std::nullopt;
  if (!f->is_string()) {
    FieldError(key, "expected a string, found " + f->dump());
    return std::nullopt;
  }
  return f->get<std::string>();
}

std::optional<std::vector<float>> UiNodeReader::Numbers(std::string_view key, std::size_t count) {
  const nlohmann::json* f = Field(key);
  if (!f) return std::nullopt;
  // One number stands for every slot: 8 with a count of 4 gives 8, 8, 8, 8.
  if (f->is_number()) return std::vector<float>(count, f->get<float>());
  if (f->is_array() && f->size() == count) {
    std::vector<float> out;
    for (const auto& v : *f) {
      // Stopping early leaves the result short, so [1, 2, "x", 4] ends with two values, fails the
      // size check and reaches the error below.
      if (!v.is_number()) break;
      out.push_back(v.get<float>());
    }
    if (out.size() == count) return out;
  }
  FieldError(key, "expected a number or " + std::to_string(count) + " numbers, found " + f->dump());
  return std::nullopt;
}

std::optional<Vector2> UiNodeReader::Vec2(std::string_view key) {
  const nlohmann::json* f = Field(key);
  if (!f) return std::nullopt;
  if (f->is_array() && f->size() == 2 && (*f)[0].is_number() && (*f)[1].is_number()) {
    return Vector2{(*f)[0].get<float>(), (*f)[1].get<float>()};
  }
  FieldError(key, "expected [x, y], found " + f->dump());
  return std::nullopt;
}

std::optional<Color> UiNodeReader::ColorValue(std::string_view key) {
  std::optional<std::string> s = String(key);
  if (!s) return std::nullopt;
  Color c;
  if (ColorUtility::TryParseHtmlString(*s, c)) return c;
  FieldError(key, "'" + *s + "' is not a colour like #RRGGBB or #RRGGBBAA");
  return std::nullopt;
}

const nlohmann::json* UiNodeReader::Object(std::string_view key) {
  const nlohmann::json* f = Field(key);
  if (f && !f->is_object()) {
    FieldError(key, "expected an object, found " + f->dump());
    return nullptr;
  }
  return f;
}

const nlohmann::json* UiNodeReader::Array(std::string_view key) {
  const nlohmann::json* f = Field(key);
  if (f && !f->is_array()) {
    FieldError(key, "expected an array, found " + f->dump());
    return nullptr;
  }
  return f;
}

// Looks at this node's own keys only; what lies inside a nested object needs a reader of its own.
void UiNodeReader::WarnUnused() const {
  if (!node_.is_object()) return;
  for (const auto& [key, value] : node_.items()) {
    if (!used_.contains(key)) {
      Debug::LogWarning("UiLayout: " + source_ + ": node '" + path_ + "': unknown field '" + prefix_ + key +
                        "'");
    }
  }
}

}  // namespace engine::ui

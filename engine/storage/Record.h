// Declares the game's records and converts them to and from JSON values for SaveStore and RecordFile.
// A record is an object of its fields by name plus a "$type" tag that must equal the type the reader expects.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonWriter.h"
#include "engine/storage/RecordError.h"

namespace engine {

/// A type declared with STUNTLINE_RECORD or STUNTLINE_RECORD_DERIVED.
template <class T>
concept Record = requires {
  { StuntlineRecordTypeName(std::type_identity<T>{}) } -> std::convertible_to<std::string_view>;
};

namespace record {

inline constexpr const char* kTypeKey = "$type";

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsReference : std::false_type {};
template <class T>
struct IsReference<std::shared_ptr<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsReference<std::optional<T>> : std::true_type {
  using Target = T;
};

/// "expected <expected>, found <kind of value>".
RecordError Mismatch(std::string_view expected, const nlohmann::json& found);
/// Throws unless `value` is an object tagged `typeName`.
void ExpectRecord(const nlohmann::json& value, std::string_view typeName);
/// Whether `value` stands where a number was: null (JSON's spelling of NaN and infinities), NaN or an
/// infinity.
bool IsNotANumber(const nlohmann::json& value);
/// Logs that the field `name` of `record` held `value`, no number, and keeps its default.
void LogNotANumber(const nlohmann::json& record, std::string_view name, const nlohmann::json& value);

/// Runs `read`, adding `step` to the path of any damage it reports.
template <class F>
void Within(std::string_view step, F&& read) {
  try {
    read();
  } catch (RecordError& e) {
    e.Within(step);
    throw;
  }
}

template <class T>
nlohmann::json ToJson(const T& value) {
  if constexpr (Record<T>) {
    nlohmann::json out = nlohmann::json::object();
    out[kTypeKey] = StuntlineRecordTypeName(std::type_identity<T>{});
    StuntlineWriteFields(out, value);
    return out;
  } else if constexpr (IsVector<T>::value) {
    nlohmann::json out = nlohmann::json::array();
    for (const typename T::value_type& item : value) out.push_back(ToJson(item));
    return out;
  } else if constexpr (IsReference<T>::value) {
    return value ? ToJson(*value) : nlohmann::json(nullptr);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else {
    return value;
  }
}

/// Appends the compact JSON text of the value ToJson builds, without building it: a save writes its record
/// this way. Record fields come in declaration order, after "$type".
template <class T>
void WriteText(const T& value, std::string& out) {
  if constexpr (Record<T>) {
    constexpr std::string_view typeName = StuntlineRecordTypeName(std::type_identity<T>{});
    if constexpr (JsonWriter::IsPlain(typeName)) {
      // Decided once per type: the tag is a literal, written as it is.
      out += R"({"$type":")";
      out += typeName;
      out += '"';
    } else {
      out += R"({"$type":)";
      JsonWriter::AppendString(typeName, out);
    }
    StuntlineWriteFieldTexts(out, value);
    out += '}';
  } else if constexpr (IsVector<T>::value) {
    out += '[';
    bool first = true;
    for (const typename T::value_type& item : value) {
      if (!first) out += ',';
      first = false;
      WriteText(item, out);
    }
    out += ']';
  } else if constexpr (IsReference<T>::value) {
    if (value) {
      WriteText(*value, out);
    } else {
      out += "null";
    }
  } else if constexpr (std::is_same_v<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_enum_v<T>) {
    WriteText(static_cast<std::underlying_type_t<T>>(value), out);
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    JsonWriter::AppendInteger(static_cast<std::int64_t>(value), out);
  } else if constexpr (std::is_integral_v<T>) {
    JsonWriter::AppendInteger(static_cast<std::uint64_t>(value), out);
  } else if constexpr (std::is_same_v<T, std::string>) {
    JsonWriter::AppendString(value, out);
  } else {
    // Floats and nlohmann's own conversions: through the tree, so their text stays exactly as ToJson's.
    JsonWriter::Append(ToJson(value), out);
  }
}

template <class T>
void ReadInteger(const nlohmann::json& value, T& out) {
  if (!value.is_number_integer()) throw Mismatch("an integer", value);
  bool fits = value.is_number_unsigned() ? std::in_range<T>(value.get<std::uint64_t>())
                                         : std::in_range<T>(value.get<std::int64_t>());
  if (!fits) throw RecordError("integer out of range: " + value.dump());
  out = value.get<T>();
}

template <class T>
void ReadFloat(const nlohmann::json& value, T& out) {
  if (!value.is_number()) throw Mismatch("a number", value);
  double v = value.get<double>();
  if (!std::isfinite(v)) throw Mismatch("a finite number", value);
  if (std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max())) {
    throw RecordError("number out of range: " + value.dump());
  }
  out = static_cast<T>(v);
}

/// Reads `value` into `out`, strictly by shape; throws RecordError on damage.
template <class T>
void ReadValue(const nlohmann::json& value, T& out) {
  if constexpr (Record<T>) {
    ExpectRecord(value, StuntlineRecordTypeName(std::type_identity<T>{}));
    StuntlineReadFields(value, out);
  } else if constexpr (IsVector<T>::value) {
    if (!value.is_array()) throw Mismatch("a list", value);
    out.clear();
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      typename T::value_type item{};
      Within("[" + std::to_string(i) + "]", [&] { ReadValue(value[i], item); });
      out.push_back(std::move(item));
    }
  } else if constexpr (IsReference<T>::value) {
    if (value.is_null()) {
      out.reset();
      return;
    }
    using Target = typename IsReference<T>::Target;
    Target item{};
    ReadValue(value, item);
    if constexpr (std::is_same_v<T, std::shared_ptr<Target>>) {
      out = std::make_shared<Target>(std::move(item));
    } else {
      out = std::move(item);
    }
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) throw Mismatch("a boolean", value);
    out = value.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    ReadInteger(value, raw);
    out = static_cast<T>(raw);
  } else if constexpr (std::is_integral_v<T>) {
    ReadInteger(value, out);
  } else if constexpr (std::is_floating_point_v<T>) {
    ReadFloat(value, out);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!value.is_string()) throw Mismatch("a string", value);
    out = value.get<std::string>();
  } else {
    try {
      value.get_to(out);
    } catch (const nlohmann::json::exception& e) {
      throw RecordError(e.what());
    }
  }
}

/// Reads the field `name` of `record` into `out` when present; an absent field keeps its default.
/// A float field that lost its number keeps its default, logged: NaN would slip past every "<= 0" guard,
/// and refusing the whole record would cost the player everything else in it.
template <class T>
void ReadField(const nlohmann::json& record, const char* name, T& out) {
  auto it = record.find(name);
  if (it == record.end()) return;
  if constexpr (std::is_floating_point_v<T>) {
    if (IsNotANumber(*it)) {
      LogNotANumber(record, name, *it);
      return;
    }
  }
  Within(name, [&] { ReadValue(*it, out); });
}

}  // namespace record
}  // namespace engine

// Usage, at namespace scope in the namespace of the type (the fields must be accessible there):
//
//   struct Wheel { std::string id; int level = 1; };
//   STUNTLINE_RECORD(Wheel, "Wheel", id, level)
//   struct SportWheel : Wheel { float grip = 1; };
//   STUNTLINE_RECORD_DERIVED(SportWheel, Wheel, "SportWheel", grip)
//
// Reading is strict about shapes: a present field of another kind is damage (RecordError), an absent field
// keeps its default, an unknown field is ignored; a float field holding null, NaN or an infinity keeps its
// default too, with a warning. References (`std::shared_ptr`, `std::optional`) are written as null or as the
// value they hold, always of their static type: the reader never makes a type the data names. Enums are
// written as their underlying integer.

// Applies `macro` to each further argument; rescanned enough times for up to 342 fields.
#define STUNTLINE_FOR_EACH(macro, ...) \
  __VA_OPT__(STUNTLINE_EXPAND(STUNTLINE_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define STUNTLINE_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(STUNTLINE_FOR_EACH_AGAIN STUNTLINE_PARENS(macro, __VA_ARGS__))
#define STUNTLINE_FOR_EACH_AGAIN() STUNTLINE_FOR_EACH_STEP
#define STUNTLINE_PARENS ()
#define STUNTLINE_EXPAND(...) \
  STUNTLINE_EXPAND4(STUNTLINE_EXPAND4(STUNTLINE_EXPAND4(STUNTLINE_EXPAND4(__VA_ARGS__))))
#define STUNTLINE_EXPAND4(...) \
  STUNTLINE_EXPAND3(STUNTLINE_EXPAND3(STUNTLINE_EXPAND3(STUNTLINE_EXPAND3(__VA_ARGS__))))
#define STUNTLINE_EXPAND3(...) \
  STUNTLINE_EXPAND2(STUNTLINE_EXPAND2(STUNTLINE_EXPAND2(STUNTLINE_EXPAND2(__VA_ARGS__))))
#define STUNTLINE_EXPAND2(...) \
  STUNTLINE_EXPAND1(STUNTLINE_EXPAND1(STUNTLINE_EXPAND1(STUNTLINE_EXPAND1(__VA_ARGS__))))
#define STUNTLINE_EXPAND1(...) __VA_ARGS__

#define STUNTLINE_RECORD_WRITE_FIELD(field) j[#field] = ::engine::record::ToJson(v.field);
#define STUNTLINE_RECORD_READ_FIELD(field) ::engine::record::ReadField(j, #field, v.field);
#define STUNTLINE_RECORD_WRITE_FIELD_TEXT(field) \
  out += std::string_view(",\"" #field "\":");   \
  ::engine::record::WriteText(v.field, out);

#define STUNTLINE_RECORD_BODY(Type, typeName, writeBase, writeBaseText, readBase, ...)                      \
  inline constexpr std::string_view StuntlineRecordTypeName(std::type_identity<Type>) {                     \
    return typeName;                                                                                        \
  }                                                                                                         \
  inline void StuntlineWriteFields([[maybe_unused]] nlohmann::json& j, [[maybe_unused]] const Type& v) {    \
    writeBase STUNTLINE_FOR_EACH(STUNTLINE_RECORD_WRITE_FIELD, __VA_ARGS__)                                 \
  }                                                                                                         \
  inline void StuntlineWriteFieldTexts([[maybe_unused]] std::string& out, [[maybe_unused]] const Type& v) { \
    writeBaseText STUNTLINE_FOR_EACH(STUNTLINE_RECORD_WRITE_FIELD_TEXT, __VA_ARGS__)                        \
  }                                                                                                         \
  inline void StuntlineReadFields([[maybe_unused]] const nlohmann::json& j, [[maybe_unused]] Type& v) {     \
    readBase STUNTLINE_FOR_EACH(STUNTLINE_RECORD_READ_FIELD, __VA_ARGS__)                                   \
  }                                                                                                         \
  inline void to_json(nlohmann::json& j, const Type& v) {                                                   \
    j = ::engine::record::ToJson(v);                                                                        \
  }                                                                                                         \
  inline void from_json(const nlohmann::json& j, Type& v) {                                                 \
    ::engine::record::ReadValue(j, v);                                                                      \
  }

/// Declares `Type` a record tagged `typeName` (a string literal) with the listed fields.
#define STUNTLINE_RECORD(Type, typeName, ...) STUNTLINE_RECORD_BODY(Type, typeName, , , , __VA_ARGS__)
/// Declares `Type` a record tagged `typeName` whose fields follow those of the record `Base` it derives from.
#define STUNTLINE_RECORD_DERIVED(Type, Base, typeName, ...)                                   \
  STUNTLINE_RECORD_BODY(Type, typeName, StuntlineWriteFields(j, static_cast<const Base&>(v)); \
                        , StuntlineWriteFieldTexts(out, static_cast<const Base&>(v));         \
                        , StuntlineReadFields(j, static_cast<Base&>(v));, __VA_ARGS__)

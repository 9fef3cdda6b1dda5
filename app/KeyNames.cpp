/*
 * Turns a key's written name into its KeyCode by trying three forms in turn: a single capital
 * letter counted from KeyCode::A, an exact match in a fixed table, then a prefix with a number
 * counted from the first key of its run.
 */
#include "app/KeyNames.h"

#include <array>
#include <charconv>
#include <utility>

namespace app {
namespace {

using engine::KeyCode;

constexpr std::array<std::pair<std::string_view, KeyCode>, 15> kNamedKeys{{
    {"Space", KeyCode::Space},
    {"Return", KeyCode::Return},
    {"Escape", KeyCode::Escape},
    {"Backspace", KeyCode::Backspace},
    {"Tab", KeyCode::Tab},
    {"LeftShift", KeyCode::LeftShift},
    {"RightShift", KeyCode::RightShift},
    {"LeftControl", KeyCode::LeftControl},
    {"RightControl", KeyCode::RightControl},
    {"LeftAlt", KeyCode::LeftAlt},
    {"RightAlt", KeyCode::RightAlt},
    {"UpArrow", KeyCode::UpArrow},
    {"DownArrow", KeyCode::DownArrow},
    {"LeftArrow", KeyCode::LeftArrow},
    {"RightArrow", KeyCode::RightArrow},
}};

/// `first` + n for a name `prefix` followed by the number n in [low, high].
std::optional<KeyCode> InRun(std::string_view name, std::string_view prefix, int low, int high,
                             KeyCode first) {
  if (!name.starts_with(prefix) || name.size() == prefix.size()) return std::nullopt;
  const std::string_view digits = name.substr(prefix.size());
  int n = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // from_chars stops at the first character that is not part of the number, so "F5x" leaves `end`
  // short and is refused; a number too large for int sets `error`.
  if (error != std::errc() || end != digits.data() + digits.size() || n < low || n > high)
    return std::nullopt;
  // Leading zeros are refused: "F05" parses to 5 but gives nullopt, while "Alpha0" is a lone digit
  // and passes.
  if (digits.size() > 1 && digits.front() == '0') return std::nullopt;
  // Needs the run's enumerators to be consecutive: "F5" with low 1 gives F1 + 5 - 1, four past F1.
  return static_cast<KeyCode>(static_cast<int>(first) + n - low);
}

}  // namespace

std::optional<KeyCode> KeyFromName(std::string_view name) {
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
  for (const auto& [keyName, key] : kNamedKeys)
    if (name == keyName) return key;
  if (auto digit = InRun(name, "Alpha", 0, 9, KeyCode::Alpha0)) return digit;
  return InRun(name, "F", 1, 12, KeyCode::F1);
}

}  // namespace app

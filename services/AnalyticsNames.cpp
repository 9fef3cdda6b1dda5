#include "services/AnalyticsNames.h"

#include <cctype>

namespace Base::AnalyticsNames {
namespace {

constexpr std::string_view kDotlessI = "\xC4\xB1";

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// ASCII only: the result must not depend on the process locale.
char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
bool IsUpper(char c) {
  return c >= 'A' && c <= 'Z';
}
bool IsLetterOrDigit(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

std::string ReplaceDotlessI(std::string text) {
  for (std::size_t at = text.find(kDotlessI); at != std::string::npos; at = text.find(kDotlessI, at + 1)) {
    text.replace(at, kDotlessI.size(), "i");
  }
  return text;
}

std::string LowerAll(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Lower(c);
  return out;
}

// Cuts at a character boundary, so a multi-byte character is never split.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t seen = 0; end < text.size() && seen < count; ++seen) {
    ++end;
    while (end < text.size() && IsContinuationByte(text[end])) ++end;
  }
  return text.substr(0, end);
}

}  // namespace

std::string EventName(std::string_view name) {
  std::string out = ReplaceDotlessI(LowerAll(FirstCharacters(name, kMaxEventNameLength)));
  for (char& c : out) {
    if (c == '.') c = '_';
  }
  return out;
}

std::string ParameterKey(std::string_view key) {
  return ReplaceDotlessI(LowerAll(key));
}

std::string TextValue(std::string_view text) {
  if (text.find('_') != std::string_view::npos) return ReplaceDotlessI(std::string(text));
  std::string out;
  out.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && IsUpper(text[i]) && IsLetterOrDigit(text[i - 1])) out += '_';
    out += Lower(text[i]);
  }
  return ReplaceDotlessI(std::move(out));
}

}  // namespace Base::AnalyticsNames

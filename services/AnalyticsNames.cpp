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

// Copies rather than replacing in place: g++ 12 at -O2 warns falsely (-Wrestrict) on string::replace.
std::string ReplaceDotlessI(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    if (text.starts_with(kDotlessI)) {
      out += 'i';
      text.remove_prefix(kDotlessI.size());
    } else {
      out += text.front();
      text.remove_prefix(1);
    }
  }
  return out;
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
  if (text.find('_') != std::string_view::npos) return ReplaceDotlessI(text);
  std::string out;
  out.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && IsUpper(text[i]) && IsLetterOrDigit(text[i - 1])) out += '_';
    out += Lower(text[i]);
  }
  return ReplaceDotlessI(out);
}

}  // namespace Base::AnalyticsNames

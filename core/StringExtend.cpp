/*
 * Rewrites text byte by byte without decoding it or consulting a locale. Bytes outside the handled
 * cases are copied as they are, which keeps other UTF-8 sequences whole.
 */
#include "core/StringExtend.h"

namespace Base::StringExtend {
namespace {

// UTF-8 of U+0130 (İ) and U+0131 (ı): the same lead byte, then these.
constexpr char kTurkishILead = '\xC4';
constexpr char kDottedCapitalI = '\xB0';
constexpr char kDotlessSmallI = '\xB1';

}  // namespace

std::string RegexToId(std::string_view value) {
  std::string id;
  id.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    // The length is checked before the second byte is read, so a lone lead byte at the end is
    // simply copied. A match turns two bytes into one letter, hence the extra step of the index.
    if (c == kTurkishILead && i + 1 < value.size() &&
        (value[i + 1] == kDottedCapitalI || value[i + 1] == kDotlessSmallI)) {
      id += 'i';
      ++i;
    } else if (c == ' ' || c == '-') {
      id += '_';
    } else if (c >= 'A' && c <= 'Z') {
      id += static_cast<char>(c - 'A' + 'a');
    } else {
      id += c;
    }
  }
  return id;
}

std::string Redact(std::string_view secret) {
  constexpr std::size_t kKept = 4;
  if (secret.empty()) return "";
  if (secret.size() <= kKept) return "***";
  // Counts bytes, so fewer than four may remain: with a three-byte character followed by two
  // letters at the end, the start moves past the character's tail and only the two letters are
  // shown.
  std::size_t from = secret.size() - kKept;
  // Never start inside a UTF-8 sequence.
  while (from < secret.size() && (static_cast<unsigned char>(secret[from]) & 0xC0) == 0x80) ++from;
  return "***" + std::string(secret.substr(from));
}

std::string ToUpper(std::string_view value) {
  std::string upper(value);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

}  // namespace Base::StringExtend

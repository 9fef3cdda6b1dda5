/*
 * Turns secrets, URLs and outside text into the form a log line shows. Redact and RedactUrl cut by
 * position, while LoggedValue walks the text character by character, asking CharacterLength what
 * is valid and Escaped for a replacement of the rest. No state is kept between calls.
 */
#include "sdk/Redact.h"

#include <fmt/format.h>

namespace sdk {
namespace {

bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// The length of the UTF-8 character starting at `at`, or 0 when the bytes there are not one.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // Bytes 0x80 to 0xC1 cannot begin a character, nor can those from 0xF5 up, so they give 0. For
  // 0xC3 0xA9 the lead gives 2.
  const std::size_t length = lead < 0x80   ? 1
                             : lead < 0xC2 ? 0
                             : lead < 0xE0 ? 2
                             : lead < 0xF0 ? 3
                             : lead < 0xF5 ? 4
                                           : 0;
  // Keeps the loop below inside the text when a character is cut off at the end.
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) return 0;
  }
  return length;
}

std::string Escaped(unsigned char c) {
  switch (c) {
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    case '\\':
      return "\\\\";
    default:
      return fmt::format("\\x{:02x}", c);
  }
}

}  // namespace

std::string Redact(std::string_view secret) {
  constexpr std::size_t kShown = 4;
  if (secret.size() <= kShown) return "***";
  return "***" + std::string(secret.substr(secret.size() - kShown));
}

std::string RedactUrl(std::string_view url) {
  url = url.substr(0, url.find_first_of("?#"));
  const std::size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return std::string(url);
  const std::size_t hostStart = scheme + 3;
  // Without a path find gives npos, which min turns into the end of the text.
  const std::size_t authorityEnd = std::min(url.find('/', hostStart), url.size());
  // The user part ends at the last "@" of the authority; a "@" in the path is not one.
  const std::size_t at = url.substr(0, authorityEnd).rfind('@');
  if (at == std::string_view::npos || at < hostStart) return std::string(url);
  return std::string(url.substr(0, hostStart)) + "***" + std::string(url.substr(at));
}

std::string LoggedValue(std::string_view value, std::size_t maxShown) {
  std::string shown;
  std::size_t at = 0;
  while (at < value.size()) {
    const auto c = static_cast<unsigned char>(value[at]);
    const std::size_t length = CharacterLength(value, at);
    const bool plain = length > 1 || (length == 1 && c >= 0x20 && c != 0x7f && c != '\\');
    const std::string piece = plain ? std::string(value.substr(at, length)) : Escaped(c);
    // A piece goes in whole or not at all, so neither a character nor an escape is split. The size
    // note comes on top of maxShown.
    if (shown.size() + piece.size() > maxShown) break;
    shown += piece;
    at += plain ? length : 1;
  }
  if (at < value.size()) shown += fmt::format("... ({} bytes)", value.size());
  return shown;
}

}  // namespace sdk

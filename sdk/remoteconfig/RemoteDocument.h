// The fetched document: one JSON object of key → text, number or boolean. It is outside input, so its
// size, key count, key length and nesting are bounded before anything is kept.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sdk::remoteconfig {

class RemoteDocument {
 public:
  static constexpr std::size_t kMaxKeys = 1000;
  static constexpr std::size_t kMaxKeyLength = 256;

  /// Key → value text (numbers in their JSON spelling, booleans "true"/"false"); none, with `error` set,
  /// when the document breaks a rule.
  static std::optional<std::map<std::string, std::string>> Parse(std::string_view bytes, std::string& error);
};

}  // namespace sdk::remoteconfig

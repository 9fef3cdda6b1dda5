#include "sdk/Redact.h"

namespace sdk {

std::string Redact(std::string_view secret) {
  constexpr std::size_t kShown = 4;
  if (secret.size() <= kShown) return "***";
  return "***" + std::string(secret.substr(secret.size() - kShown));
}

}  // namespace sdk

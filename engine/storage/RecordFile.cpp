#include "engine/storage/RecordFile.h"

#include <fmt/format.h>

#include <cstdint>
#include <vector>

#include "engine/log/Debug.h"

namespace engine {
namespace {

// Walks the CBOR item heads without building anything, so that the limits hold before nlohmann allocates or
// recurses: nesting depth, item count, and declared lengths longer than the bytes left (nlohmann 3.11 does
// not reserve them, but our limits should not hang on that). Only what our writer produces is accepted:
// definite lengths and no tags.
std::optional<std::string> FindDamage(std::string_view bytes) {
  std::vector<std::uint64_t> due;  // items still to come in each open array or map
  std::size_t pos = 0;
  std::size_t items = 0;
  auto truncated = [&] { return fmt::format("truncated at byte {}", bytes.size()); };
  do {
    if (pos >= bytes.size()) return truncated();
    if (++items > RecordFile::kMaxItems) return fmt::format("more than {} items", RecordFile::kMaxItems);
    const auto head = static_cast<std::uint8_t>(bytes[pos++]);
    const int major = head >> 5;
    const int info = head & 0x1f;
    std::uint64_t argument = static_cast<std::uint64_t>(info);
    if (info > 27) return fmt::format("unsupported item 0x{:02x} at byte {}", head, pos - 1);
    if (info >= 24) {
      const std::size_t size = std::size_t{1} << (info - 24);
      if (bytes.size() - pos < size) return truncated();
      argument = 0;
      for (std::size_t i = 0; i < size; ++i)
        argument = argument << 8 | static_cast<std::uint8_t>(bytes[pos++]);
    }
    const std::uint64_t left = bytes.size() - pos;
    if (major == 2 || major == 3) {
      if (argument > left) return truncated();
      pos += static_cast<std::size_t>(argument);
    } else if (major == 4 || major == 5) {
      // Every item takes at least a byte, so a larger count is a lie; refusing it also keeps the doubled
      // count of a map from overflowing.
      if (argument > left) return truncated();
      if (argument > 0) {
        if (due.size() == RecordFile::kMaxDepth) {
          return fmt::format("nested deeper than {} levels", RecordFile::kMaxDepth);
        }
        due.push_back(major == 5 ? argument * 2 : argument);
        continue;
      }
    } else if (major == 6) {
      return fmt::format("unsupported tag at byte {}", pos - 1);
    }
    while (!due.empty() && --due.back() == 0) due.pop_back();
  } while (!due.empty());
  if (pos != bytes.size()) return fmt::format("{} stray bytes after the record", bytes.size() - pos);
  return std::nullopt;
}

}  // namespace

std::string RecordFile::EncodeDocument(const nlohmann::json& document) {
  std::string bytes;
  nlohmann::json::to_cbor(document, bytes);
  return bytes;
}

std::optional<nlohmann::json> RecordFile::DecodeDocument(std::string_view bytes, std::string_view source) {
  if (bytes.size() > kMaxBytes) {
    LogDamage(source, fmt::format("larger than the limit of {} bytes", kMaxBytes));
    return std::nullopt;
  }
  if (std::optional<std::string> damage = FindDamage(bytes)) {
    LogDamage(source, *damage);
    return std::nullopt;
  }
  try {
    return nlohmann::json::from_cbor(bytes.begin(), bytes.end(), /*strict=*/true, /*allow_exceptions=*/true,
                                     nlohmann::json::cbor_tag_handler_t::error);
  } catch (const nlohmann::json::exception& e) {
    LogDamage(source, e.what());
    return std::nullopt;
  }
}

void RecordFile::LogDamage(std::string_view source, std::string_view reason) {
  Debug::LogError(fmt::format("RecordFile: {}: {}", source, reason));
}

}  // namespace engine

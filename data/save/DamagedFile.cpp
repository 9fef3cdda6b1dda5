/*
 * Sets a damaged file aside by copying it, so the source stays where it was.
 */
#include "data/save/DamagedFile.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <system_error>

#include "engine/app/Clock.h"
#include "engine/log/Debug.h"

namespace Base {

std::optional<std::filesystem::path> DamagedFile::Keep(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  const auto now = std::chrono::floor<std::chrono::seconds>(engine::Clock::LocalNow());
  // Rewrapped as sys_seconds so that the clock's digits are printed with no further zone
  // conversion.
  const std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}", std::chrono::sys_seconds(now.time_since_epoch()));
  std::filesystem::path copy = file;
  copy += ".corrupt-" + stamp;
  // Two copies of one file within the same second share a name; the later replaces the earlier
  // instead of failing.
  std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) {
    engine::Debug::LogError(fmt::format("[DamagedFile] cannot keep {}: {}", file.string(), ec.message()));
    return std::nullopt;
  }
  engine::Debug::LogWarning(
      fmt::format("[DamagedFile] {} cannot be read; kept as {}", file.string(), copy.string()));
  return copy;
}

}  // namespace Base

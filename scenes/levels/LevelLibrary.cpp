#include "scenes/levels/LevelLibrary.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <system_error>

#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "scenes/levels/LevelReader.h"

namespace scenes {
namespace {

/// What a file was read from, so an unchanged file is not read again.
struct Stamp {
  std::filesystem::file_time_type written;
  std::uintmax_t size = 0;
  bool operator==(const Stamp&) const = default;
};

struct Cached {
  Stamp stamp;
  std::shared_ptr<const LevelFile> level;  // null: the file did not read
  std::string error;                       // why, when it did not
};

/// The level files of `folder`, sorted; listing them reads none.
std::vector<std::filesystem::path> Files(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

/// What `file` holds, read on first use and again only when the file changed; a refusal is logged when the
/// file is read.
Cached Read(const std::filesystem::path& file) {
  static std::mutex mutex;
  static std::map<std::filesystem::path, Cached> cache;
  const std::lock_guard lock(mutex);

  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error))
    return {{}, nullptr, "Level file '" + file.filename().string() + "': no such file"};
  const Stamp stamp{std::filesystem::last_write_time(file, error), std::filesystem::file_size(file, error)};
  auto cached = cache.find(file);
  if (cached == cache.end() || !(cached->second.stamp == stamp)) {
    LevelReader::Result read = LevelReader::ReadFile(file);
    if (!read.level) engine::Debug::LogError(read.error);
    Cached entry{stamp, read.level ? std::make_shared<const LevelFile>(std::move(*read.level)) : nullptr,
                 std::move(read.error)};
    cached = cache.insert_or_assign(file, std::move(entry)).first;
  }
  return cached->second;
}

}  // namespace

std::filesystem::path LevelLibrary::Folder() {
  return engine::Resources::AssetsRoot() / "levels";
}

std::vector<std::shared_ptr<const LevelFile>> LevelLibrary::Load(const std::filesystem::path& folder) {
  std::vector<std::shared_ptr<const LevelFile>> levels;
  for (const std::filesystem::path& file : Files(folder)) {
    if (std::shared_ptr<const LevelFile> level = Read(file).level) levels.push_back(std::move(level));
  }
  return levels;
}

std::shared_ptr<const LevelFile> LevelLibrary::Find(std::string_view name,
                                                    const std::filesystem::path& folder) {
  return Read(folder / (std::string(name) + ".json")).level;
}

void LevelLibrary::Register(engine::SceneManager& manager, Extension extend,
                            const std::filesystem::path& folder) {
  for (const std::filesystem::path& file : Files(folder)) {
    manager.RegisterScene(
        file.stem().string(),
        [file, extend](engine::Scene&) {
          // Checked when the load was asked for; read again only if the file changed since.
          const std::shared_ptr<const LevelFile> level = Read(file).level;
          if (!level) return;
          const BuiltLevel built = BuildLevel(*level);
          if (extend) extend(*level, built);
        },
        [file] { return Read(file).error; });
  }
}

}  // namespace scenes

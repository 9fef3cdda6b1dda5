/*
 * Treats a save and its backup as one unit when removing or looking for it.
 */
#include "data/save/FileData.h"

#include "engine/storage/AtomicFile.h"

namespace Base {

void FileData::Delete(const std::string& fileName) {
  const std::filesystem::path path = PathOf(fileName);
  for (const std::filesystem::path& file : {path, engine::AtomicFile::BackupPath(path)}) {
    // Removing an absent file sets no error, so only real failures are logged, and neither one
    // stops the loop.
    std::error_code ec;
    std::filesystem::remove(file, ec);
    if (ec) engine::Debug::LogError("[FileData] Delete " + file.string() + ": " + ec.message());
  }
}

bool FileData::Exists(const std::string& fileName) {
  const std::filesystem::path path = PathOf(fileName);
  std::error_code ec;
  return std::filesystem::exists(path, ec) ||
         std::filesystem::exists(engine::AtomicFile::BackupPath(path), ec);
}

}  // namespace Base

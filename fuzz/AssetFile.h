// Runs a reader of one shipped asset on outside bytes: the bytes become that file of a private assets
// folder, made the assets root, and the reader loads it the way the game does.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/resources/Resources.h"
#include "fuzz/InputFile.h"

namespace fuzz {

/// `relative` names the file under the assets folder ("cars/0.json"); `load` reads it. A target calls
/// this from one place, so the folder is made once.
template <class Load>
int LoadAsset(const char* relative, const std::uint8_t* data, std::size_t size, Load load) {
  static InputFile file(relative);
  file.Fill(data, size);
  engine::Resources::SetAssetsRoot(file.folder());
  // Parsed settings are cached by path; each input is a new file.
  engine::Resources::ClearCache();
  load();
  return 0;
}

}  // namespace fuzz

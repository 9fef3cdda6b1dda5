/*
 * Writes, reads and measures picture files through the stb libraries, with pixels passing in and
 * out as four bytes each. Failures are logged here and reported to the caller only through the
 * return value.
 */
#include "engine/render/Png.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <system_error>

#include "engine/log/Debug.h"

namespace engine {

bool WritePng(const Image& image, const std::filesystem::path& path) {
  if (image.empty()) {
    Debug::LogError("Cannot write an empty image to " + path.string());
    return false;
  }
  // Appending turns shot.png into shot.png.tmp; beside its target, the rename stays within one
  // file system.
  std::filesystem::path temp = path;
  temp += ".tmp";
  bool written = stbi_write_png(temp.c_str(), image.width(), image.height(), 4, image.pixels().data(),
                                image.width() * 4) != 0;
  std::error_code error;
  if (written) std::filesystem::rename(temp, path, error);
  // The removal reuses error only to avoid an exception; a failed clean-up goes unreported.
  if (!written || error) {
    std::filesystem::remove(temp, error);
    Debug::LogError("Could not write the image " + path.string());
    return false;
  }
  return true;
}

std::optional<Image> ReadPng(const std::filesystem::path& path) {
  int width = 0, height = 0, channels = 0;
  // Asking for 4 channels makes stb return width * height * 4 bytes whatever the file holds, and
  // the copy below relies on that.
  stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (data == nullptr) {
    Debug::LogError("Could not read the image " + path.string() + ": " + stbi_failure_reason());
    return std::nullopt;
  }
  Image image(width, height);
  std::memcpy(image.pixels().data(), data, image.pixels().size_bytes());
  stbi_image_free(data);
  return image;
}

std::optional<Vector2> PngSize(const std::filesystem::path& path) {
  int width = 0, height = 0, channels = 0;
  if (stbi_info(path.c_str(), &width, &height, &channels) == 0) {
    Debug::LogError("Could not read the image " + path.string() + ": " + stbi_failure_reason());
    return std::nullopt;
  }
  return Vector2(static_cast<float>(width), static_cast<float>(height));
}

}  // namespace engine

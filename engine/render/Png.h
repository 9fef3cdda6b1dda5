// PNG files of Images (stb_image_write / stb_image), for screenshots and generated art.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/math/Vector.h"
#include "engine/render/Image.h"

namespace engine {

/// Writes `image` to `path` through a temporary file in the same folder renamed into place, so a
/// reader never sees half a file. Answers false (logged) on an empty image or a write failure.
bool WritePng(const Image& image, const std::filesystem::path& path);
/// The picture in `path` as RGBA8, or nullopt (logged) when it is missing or not a readable image.
std::optional<Image> ReadPng(const std::filesystem::path& path);
/// The picture's width and height in pixels from its header alone, or nullopt (logged) when unreadable.
std::optional<Vector2> PngSize(const std::filesystem::path& path);

}  // namespace engine

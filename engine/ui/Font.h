// Font metrics for laying text out without a window: DejaVu Sans and DejaVu Sans Bold via stb_truetype,
// with VL PGothic drawing what DejaVu lacks (Japanese kana and kanji) for both weights.
//
// Sizes are em sizes in the caller's units. A missing font file is logged once and measured with fixed
// proportions, so layout still works; without the fallback face those glyphs measure as DejaVu's
// missing-glyph box.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

namespace engine::ui {

class Font {
 public:
  static const Font& Get(bool bold);
  /// The face for glyphs the DejaVu faces lack, read on first use.
  static const Font& Fallback();
  /// Whether the fallback face has been read: only the first glyph the DejaVu faces lack reads its 8 MB,
  /// so a run that shows no Japanese never pays for it.
  static bool FallbackLoaded();
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::filesystem::path& path() const { return path_; }
  /// The font file's bytes (empty when it could not be read), for the renderer's glyph rasteriser.
  std::span<const unsigned char> data() const;
  bool loaded() const;
  bool HasGlyph(char32_t codepoint) const;
  /// The face that draws `codepoint`: this one, or the fallback when only the fallback has it.
  const Font& FaceFor(char32_t codepoint) const;

  float Advance(char32_t codepoint, float size) const;
  /// Extra advance between `left` and `right` when they stand side by side.
  float Kerning(char32_t left, char32_t right, float size) const;
  float Ascent(float size) const;
  /// Baseline to baseline.
  float LineHeight(float size) const;

 private:
  /// `missing` says what a missing file means, for the log; `fallback` marks the fallback face.
  Font(std::filesystem::path path, std::string_view missing, bool fallback);
  struct Impl;
  std::filesystem::path path_;
  bool fallback_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::ui

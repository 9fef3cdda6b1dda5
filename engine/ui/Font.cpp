/*
 * Loads font faces through stb_truetype and answers measurements in em-relative units scaled by
 * the caller's size. The constructor reads the file once and stores its metrics per em; a face
 * that fails to load keeps fixed proportions instead. Per-character questions first go through
 * FaceFor, which may hand them from a main face to the fallback face. Faces are function-local
 * statics, created on first use and shared from then on.
 */
#include "engine/ui/Font.h"

#include <stb_truetype.h>

#include <fstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/log/Debug.h"

namespace engine::ui {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf";
// DejaVu Sans's own proportions, used when the file is missing.
constexpr float kFallbackAdvance = 0.6f;
constexpr float kFallbackAscent = 0.928f;
constexpr float kFallbackLineHeight = 1.164f;

bool gFallbackLoaded = false;

/// The whole file in one read; empty when it cannot be read.
std::vector<unsigned char> ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  // Opening at the end makes tellg the file size. A failed open gives -1 and takes the same exit
  // as an empty file.
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  if (size <= 0) return {};
  std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return {};
  return bytes;
}

}  // namespace

struct Font::Impl {
  // stb_truetype keeps pointers into this buffer instead of copying it, so it must stay unchanged
  // for as long as info is used.
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
  bool loaded = false;
  float unitScale = 0;  // font units per em → 1
  float ascent = kFallbackAscent;
  float lineHeight = kFallbackLineHeight;
  mutable std::unordered_map<char32_t, int> glyphs;

  int Glyph(char32_t cp) const {
    // Index 0 means the font lacks the character; it is cached too, so a missing one is looked up
    // only once.
    auto it = glyphs.find(cp);
    if (it == glyphs.end()) it = glyphs.emplace(cp, stbtt_FindGlyphIndex(&info, static_cast<int>(cp))).first;
    return it->second;
  }
};

Font::Font(std::filesystem::path path, std::string_view missing, bool fallback)
    : path_(std::move(path)), fallback_(fallback), impl_(std::make_unique<Impl>()) {
  impl_->bytes = ReadWhole(path_);
  const unsigned char* data = impl_->bytes.data();
  if (impl_->bytes.empty() || !stbtt_InitFont(&impl_->info, data, stbtt_GetFontOffsetForIndex(data, 0))) {
    Debug::LogError("Font: cannot read '" + path_.string() + "'; " + std::string(missing));
    impl_->bytes.clear();
    return;
  }
  impl_->loaded = true;
  // The scale for an em of 1: in a font with 2048 units per em, an advance of 1024 becomes 0.5, or
  // 18 at size 36.
  impl_->unitScale = stbtt_ScaleForMappingEmToPixels(&impl_->info, 1.0f);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
  impl_->ascent = static_cast<float>(ascent) * impl_->unitScale;
  // The descent is normally negative, so subtracting it adds the depth below the baseline.
  impl_->lineHeight = static_cast<float>(ascent - descent + gap) * impl_->unitScale;
}

Font::~Font() = default;

const Font& Font::Get(bool bold) {
  static constexpr std::string_view kMissing = "text is measured with fixed proportions";
  // Both weights are read on the first call, whichever one is asked for.
  static const Font regular(std::filesystem::path(kFontFolder) / "DejaVuSans.ttf", kMissing, false);
  static const Font boldFace(std::filesystem::path(kFontFolder) / "DejaVuSans-Bold.ttf", kMissing, false);
  return bold ? boldFace : regular;
}

const Font& Font::Fallback() {
  static const Font fallback(kFallbackFont, "Japanese text shows missing-glyph boxes", true);
  gFallbackLoaded = true;
  return fallback;
}

bool Font::FallbackLoaded() {
  return gFallbackLoaded;
}

bool Font::HasGlyph(char32_t codepoint) const {
  return impl_->loaded && impl_->Glyph(codepoint) != 0;
}

const Font& Font::FaceFor(char32_t codepoint) const {
  // Checked before Fallback() is reached, so that text the main faces draw never reads the fallback.
  if (fallback_ || HasGlyph(codepoint)) return *this;
  const Font& fallback = Fallback();
  // When neither face has the character, this one keeps it and measures its own missing-glyph box.
  return fallback.HasGlyph(codepoint) ? fallback : *this;
}

std::span<const unsigned char> Font::data() const {
  return impl_->bytes;
}

bool Font::loaded() const {
  return impl_->loaded;
}

float Font::Advance(char32_t codepoint, float size) const {
  // Goes one step at most, because the fallback face's FaceFor returns itself.
  if (const Font& face = FaceFor(codepoint); &face != this) return face.Advance(codepoint, size);
  if (!impl_->loaded) return kFallbackAdvance * size;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&impl_->info, impl_->Glyph(codepoint), &advance, &bearing);
  return static_cast<float>(advance) * impl_->unitScale * size;
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
  // Glyphs of two faces have no kerning pair.
  if (!impl_->loaded || &FaceFor(left) != this || &FaceFor(right) != this) return 0;
  int kern = stbtt_GetGlyphKernAdvance(&impl_->info, impl_->Glyph(left), impl_->Glyph(right));
  return static_cast<float>(kern) * impl_->unitScale * size;
}

float Font::Ascent(float size) const {
  return impl_->ascent * size;
}

float Font::LineHeight(float size) const {
  // Uses this face alone, so a line containing fallback glyphs keeps the same height.
  return impl_->lineHeight * size;
}

}  // namespace engine::ui

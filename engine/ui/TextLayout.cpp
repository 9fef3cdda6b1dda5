/*
 * Breaks text into lines and places their glyphs in a box. Build splits the text into style runs,
 * sorts their characters into paragraphs at '\n', and has Breaker turn each paragraph into lines.
 * It then stacks the lines from the top, drops those that do not fit, and shifts the rest for
 * alignment. Alignment comes last because it needs the total height of the kept lines.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

struct Char {
  char32_t cp;
  // Index into the styles list that Build fills, one entry per run.
  int style;
  float advance;
};

bool IsSpace(char32_t cp) {
  return cp == U' ' || cp == U'\t';
}

class Breaker {
 public:
  Breaker(const std::vector<RichText::Style>& styles, const TextLayout::Settings& s)
      : styles_(styles), s_(s) {}

  /// Width of chars [from, to) on one line, kerned within a style.
  float Width(const std::vector<Char>& chars, std::size_t from, std::size_t to) const {
    float w = 0;
    for (std::size_t k = from; k < to; ++k) w = Advance(w, chars, from, k);
    return w;
  }

  /// The pen after char `k`, added up exactly as MakeLine does so a measured width never wraps itself.
  float Advance(float pen, const std::vector<Char>& chars, std::size_t lineStart, std::size_t k) const {
    pen += Kern(chars, lineStart, k);
    return pen + chars[k].advance;
  }

  float Kern(const std::vector<Char>& chars, std::size_t lineStart, std::size_t k) const {
    // The first character of a line has no neighbour to kern with, which also keeps k - 1 from
    // going below zero.
    if (k == lineStart || chars[k - 1].style != chars[k].style) return 0;
    const RichText::Style& st = styles_[static_cast<std::size_t>(chars[k].style)];
    return Font::Get(st.bold).Kerning(chars[k - 1].cp, chars[k].cp, st.size);
  }

  TextLayout::Line MakeLine(const std::vector<Char>& chars, std::size_t from, std::size_t to) const {
    while (to > from && IsSpace(chars[to - 1].cp)) --to;
    TextLayout::Line line;
    float pen = 0;
    float largest = 0;
    for (std::size_t k = from; k < to; ++k) {
      const RichText::Style& st = styles_[static_cast<std::size_t>(chars[k].style)];
      pen += Kern(chars, from, k);
      if (line.spans.empty() || !(line.spans.back().style == st)) line.spans.push_back({st, {}});
      line.spans.back().glyphs.push_back({chars[k].cp, pen});
      pen += chars[k].advance;
      // A new largest size sets both ascent and height; smaller or equal ones can still raise the
      // ascent, as another font may reach higher.
      if (st.size > largest) {
        largest = st.size;
        line.ascent = Font::Get(st.bold).Ascent(st.size);
        line.height = Font::Get(st.bold).LineHeight(st.size);
      } else {
        line.ascent = std::max(line.ascent, Font::Get(st.bold).Ascent(st.size));
      }
    }
    // A line without glyphs takes the label's own font, so a blank line keeps its height.
    if (largest == 0) {
      line.ascent = Font::Get(s_.bold).Ascent(s_.fontSize);
      line.height = Font::Get(s_.bold).LineHeight(s_.fontSize);
    }
    line.height *= s_.lineSpacing;
    line.width = pen;
    return line;
  }

  /// Greedy breaking of one paragraph (no '\n' inside).
  void Paragraph(const std::vector<Char>& chars, float maxWidth, std::vector<TextLayout::Line>& out) const {
    std::size_t start = 0;
    std::size_t lastSpace = std::string::npos;
    float width = 0;
    for (std::size_t k = 0; k < chars.size(); ++k) {
      // Spaces do not cause a break, so they may hang past the edge until MakeLine trims them.
      // With 10-wide characters, no kerning and maxWidth 50, "ab cde fg" reaches 60 at 'e' and
      // breaks after "ab", then again at 'g', giving "ab", "cde" and "fg".
      if (!IsSpace(chars[k].cp) && k > start && Advance(width, chars, start, k) > maxWidth) {
        if (lastSpace != std::string::npos && lastSpace > start) {
          out.push_back(MakeLine(chars, start, lastSpace));
          start = lastSpace;
          while (start < k && IsSpace(chars[start].cp)) ++start;
        } else {
          out.push_back(MakeLine(chars, start, k));
          start = k;
        }
        lastSpace = std::string::npos;
        // Measured anew, since the characters carried over now start a line and the first loses
        // its kerning.
        width = Width(chars, start, k);
      }
      if (IsSpace(chars[k].cp)) lastSpace = k;
      width = Advance(width, chars, start, k);
    }
    // Runs for an empty paragraph too, so empty text still yields one line.
    out.push_back(MakeLine(chars, start, chars.size()));
  }

 private:
  const std::vector<RichText::Style>& styles_;
  const TextLayout::Settings& s_;
};

}  // namespace

TextLayout TextLayout::Build(std::string_view text, const Settings& settings, Vector2 box) {
  RichText::Style base{std::nullopt, settings.bold, settings.fontSize};
  std::vector<RichText::Run> runs =
      settings.richText ? RichText::Parse(text, base) : std::vector<RichText::Run>{{std::string(text), base}};
  std::vector<RichText::Style> styles;
  std::vector<std::vector<Char>> paragraphs(1);
  for (const RichText::Run& run : runs) {
    styles.push_back(run.style);
    int index = static_cast<int>(styles.size()) - 1;
    const Font& font = Font::Get(run.style.bold);
    for (char32_t cp : Utf8::Decode(run.text)) {
      if (cp == U'\r') continue;
      if (cp == U'\n') {
        paragraphs.emplace_back();
        continue;
      }
      paragraphs.back().push_back({cp, index, font.Advance(cp, run.style.size)});
    }
  }

  TextLayout layout;
  // Breaker holds references, so styles and settings must outlive it.
  Breaker breaker(styles, settings);
  float maxWidth = settings.wrap ? box.x : INFINITY;
  for (const auto& p : paragraphs) breaker.Paragraph(p, maxWidth, layout.lines);

  float y = 0;
  std::size_t kept = 0;
  for (Line& line : layout.lines) {
    // In a box 40 high with lines of 16, the third would end at 48 and is dropped with what
    // follows, leaving a height of 32. The 0.01 absorbs rounding error.
    if (settings.truncate && std::isfinite(box.y) && y + line.height > box.y + 0.01f) break;
    line.top = y;
    y += line.height;
    layout.size.x = std::max(layout.size.x, line.width);
    ++kept;
  }
  layout.lines.resize(kept);
  layout.size.y = y;

  // Negative when untruncated text is taller than the box: 48 in 40, centred, starts at -4 and
  // overflows both ends equally.
  float down = std::isfinite(box.y) ? (box.y - y) * VerticalFractionFromTop(settings.alignment) : 0;
  for (Line& line : layout.lines) {
    line.top += down;
    // An infinite width is left out, as infinity times a fraction of 0 is not a number.
    if (std::isfinite(box.x)) line.left = (box.x - line.width) * HorizontalFraction(settings.alignment);
  }
  return layout;
}

}  // namespace engine::ui

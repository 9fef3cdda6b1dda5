/*
 * Turns the interface's draw commands into textured quads and triangles, treating each command as
 * lying over those before it. Render sizes the canvases, collects their commands and hands them to
 * Draw, which sends quads to DrawSprite and the rest to DrawGlyphs. Both only queue into the
 * QuadBatch they are given, so call order is drawing order.
 */
#include "engine/render/CanvasRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RadialFill.h"
#include "engine/ui/Sprites.h"

namespace engine {

namespace {

/// A quad at least this opaque behind text counts as its backing.
constexpr float kBackingAlpha = 0.5f;
constexpr float kShadowAlpha = 0.7f;

Rect ToRect(const ui::Rect& r) {
  return {r.x, r.y, r.width, r.height};
}

bool Contains(const ui::Rect& r, Vector2 p) {
  return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}

/// Splits `rect` into three spans along one axis: border `a`, the middle, border `b` (shrunk together
/// when the rect is smaller than both).
std::array<float, 4> Cuts(float start, float length, float a, float b) {
  // Borders of 10 and 30 on a length of 20 give k = 0.5 and, from start 0, cuts at 0, 5, 5 and 20:
  // the middle closes up and the corners do not cross.
  const float k = a + b > length && a + b > 0 ? length / (a + b) : 1.0f;
  return {start, start + a * k, start + length - b * k, start + length};
}

void DrawSliced(const ui::DrawCommand& c, const ui::Sprites::Info& info, Color color,
                const std::shared_ptr<const Texture>& texture, QuadBatch& quads) {
  const std::array<float, 4> xs = Cuts(c.rect.x, c.rect.width, c.border.left, c.border.right);
  const std::array<float, 4> ys = Cuts(c.rect.y, c.rect.height, c.border.bottom, c.border.top);
  // Texture cuts use the sprite's own border and size, not the command's border, so corners can be
  // drawn larger or smaller than stored. Neither side of info.size may be zero.
  const std::array<float, 4> us = {0, info.border.left / info.size.x, 1 - info.border.right / info.size.x, 1};
  const std::array<float, 4> vs = {0, info.border.bottom / info.size.y, 1 - info.border.top / info.size.y, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      quads.DrawQuad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, color, texture,
                     {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]});
}

}  // namespace

CanvasRenderer::CanvasRenderer(Renderer& renderer) : renderer_(renderer) {}

void CanvasRenderer::Render() {
  // Set before the early return, so the canvases follow the screen size even when no pixels are
  // drawn.
  ui::Canvas::SetScreenSize({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
  if (!renderer_.drawsPixels()) return;
  Draw(ui::Canvas::CollectAll(), renderer_.quads());
}

void CanvasRenderer::Draw(const std::vector<ui::DrawCommand>& commands, QuadBatch& quads) {
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const ui::DrawCommand& c = commands[i];
    if (c.kind == ui::DrawCommand::Kind::Quad) {
      DrawSprite(c, quads);
      continue;
    }
    const Vector2 centre(c.rect.x + c.rect.width / 2, c.rect.y + c.rect.height / 2);
    // Looks only at the commands beneath this one. A single quad must hold the text's centre and
    // reach the threshold by itself: two at alpha 0.3 do not add up.
    const bool backed = std::any_of(commands.begin(), commands.begin() + static_cast<std::ptrdiff_t>(i),
                                    [&](const ui::DrawCommand& below) {
                                      return below.kind == ui::DrawCommand::Kind::Quad &&
                                             below.color.a >= kBackingAlpha && Contains(below.rect, centre);
                                    });
    // The whole run's shadow goes first, so no letter's shadow darkens the letter before it.
    if (!backed) DrawGlyphs(c, quads, true);
    DrawGlyphs(c, quads, false);
  }
}

void CanvasRenderer::DrawSprite(const ui::DrawCommand& c, QuadBatch& quads) {
  // Must stop here, because an empty fan further down is drawn as the full quad.
  if (c.imageType == ui::ImageType::Filled && c.fillAmount <= 0) return;
  const InterfaceSprites::Art* art = c.sprite.empty() ? nullptr : sprites_.Find(c.sprite);
  const ui::Sprites::Info* info = art ? ui::Sprites::Find(c.sprite) : nullptr;
  if (art && c.imageType == ui::ImageType::Sliced && info) {
    DrawSliced(c, *info, c.color, art->texture, quads);
    // The overlay keeps its own colours, ignoring the command's tint, but fades with its alpha.
    if (art->overlay) DrawSliced(c, *info, Color(1, 1, 1, c.color.a), art->overlay, quads);
    return;
  }
  // Radial fills come as a fan of triangles; linear ones were already cut to a quad.
  const std::vector<Vector2> fan =
      c.imageType == ui::ImageType::Filled
          ? ui::RadialFan(c.fillMethod, c.fillOrigin, c.fillClockwise, c.fillAmount)
          : std::vector<Vector2>{};
  auto draw = [&](Color color, const std::shared_ptr<const Texture>& texture) {
    const Rect rect = ToRect(c.rect);
    const Rect uv = texture ? ToRect(c.uv) : Rect(0, 0, 1, 1);
    if (fan.empty()) return quads.DrawQuad(rect, color, texture, uv);
    for (std::size_t i = 1; i + 1 < fan.size(); ++i)
      quads.DrawTriangle(rect, {fan[0], fan[i], fan[i + 1]}, color, texture, uv);
  };
  if (!art) return draw(c.color, nullptr);
  draw(c.color, art->texture);
  if (art->overlay) draw(Color(1, 1, 1, c.color.a), art->overlay);
}

void CanvasRenderer::DrawGlyphs(const ui::DrawCommand& c, QuadBatch& quads, bool shadow) {
  // A size of 13.4 is looked up as 13 and scaled by about 1.03; the floor of 1 keeps tiny text
  // from dividing by zero below.
  const int size = std::max(1, static_cast<int>(std::lround(c.pixelSize)));
  // Glyphs are rasterised at whole pixel sizes and stretched to the exact one.
  const float k = c.pixelSize / static_cast<float>(size);
  // 6% of the text size but at least one pixel: 12 gives 1, 50 gives 3. It shifts the shadow right
  // and down, as y grows upwards.
  const float drop = shadow ? std::max(1.0f, c.pixelSize * 0.06f) : 0.0f;
  const Color color = shadow ? Color(0, 0, 0, c.color.a * kShadowAlpha) : c.color;
  // Placed first and queued after, so that the atlas texture is made once per run.
  std::vector<std::pair<Rect, Rect>> placed;
  placed.reserve(c.glyphs.size());
  for (const ui::DrawCommand::Glyph& g : c.glyphs) {
    const GlyphAtlas::Glyph* glyph = atlas_.Find(g.codepoint, c.bold, size, shadow);
    // A missing glyph leaves the others in place, since each carries its own pen position.
    if (!glyph) continue;
    placed.emplace_back(Rect(g.pen.x + glyph->offset.x * k + drop, g.pen.y + glyph->offset.y * k - drop,
                             glyph->size.x * k, glyph->size.y * k),
                        glyph->uv);
  }
  if (placed.empty()) return;
  const std::shared_ptr<const Texture> texture = atlas_.texture();
  for (const auto& [rect, uv] : placed) quads.DrawQuad(rect, color, texture, uv);
}

}  // namespace engine

// Draws the interface over the 3D frame: every canvas layer's draw list becomes quad-batch quads —
// plain and sprite quads (9-sliced when asked) and glyphs from the glyph atlas.
#pragma once

#include <vector>

#include "engine/app/EngineSystem.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/InterfaceSprites.h"
#include "engine/render/QuadBatch.h"
#include "engine/ui/DrawCommand.h"

namespace engine {

class Renderer;

/// Text that sits on no backing quad (over the 3D world) gets a soft dark shadow; text on a panel or
/// a button does not.
class CanvasRenderer final : public EngineSystem {
 public:
  /// Registers the interface sprites. Its phase comes before the renderer's, so that its quads are
  /// queued before the frame is drawn.
  explicit CanvasRenderer(Renderer& renderer);

  Phase phase() const override { return Phase::Interface; }
  /// Sizes the canvases to the screen; when the renderer draws pixels, queues the interface.
  void Render() override;
  /// Queues the quads of `commands` in order.
  void Draw(const std::vector<ui::DrawCommand>& commands, QuadBatch& quads);

 private:
  void DrawSprite(const ui::DrawCommand& command, QuadBatch& quads);
  void DrawGlyphs(const ui::DrawCommand& command, QuadBatch& quads, bool shadow);

  Renderer& renderer_;
  InterfaceSprites sprites_;
  GlyphAtlas atlas_;
};

}  // namespace engine

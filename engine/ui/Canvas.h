// The root of an interface tree drawn over the 3D frame (screen-space overlay).
//
// A root canvas covers the screen. Its units are reference pixels: the reference resolution is scaled to
// the screen by the geometric blend of the width and height ratios, 2^lerp(log2(w/rw), log2(h/rh), match),
// so match 0 keeps the width, 1 the height, and 0.5 (the default) splits the difference. Canvases draw and
// take pointer hits by sortingOrder, ties in hierarchy order; a nested canvas with overrideSorting is a
// layer of its own, otherwise it draws inline with its parent.
#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/LiveList.h"
#include "engine/ui/DrawCommand.h"

namespace engine::ui {

class Graphic;
class RectTransform;

class Canvas : public Behaviour {
 public:
  Vector2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;
  /// Nested canvases only: draw as a layer of its own at sortingOrder.
  bool overrideSorting = false;

  /// The window's size in pixels, set by the application (1920×1080 until then).
  static void SetScreenSize(Vector2 pixels);
  static Vector2 screenSize();

  bool isRootCanvas() const;
  Canvas& rootCanvas();
  /// Screen pixels per canvas unit (the root canvas's for nested ones).
  float scaleFactor() const;
  /// Root canvases: the screen in canvas units.
  Vector2 canvasSize() const;
  bool drawsOwnLayer() const { return overrideSorting || isRootCanvas(); }

  struct Entry {
    Graphic* graphic;
    float alpha;  // canvas groups' alpha product
  };
  /// The live graphics of this canvas's layer in draw order; nested layers are left out.
  std::vector<Entry> GraphicsInOrder() const;
  /// This layer's draw list, after the layouts are brought up to date.
  std::vector<DrawCommand> CollectDrawList();

  /// Every live layer (root canvases and overriding nested ones) in draw order.
  static std::vector<Canvas*> LayersInOrder();
  /// The whole interface's draw list: every layer in order.
  static std::vector<DrawCommand> CollectAll();
  /// Rebuilds the layout of every root canvas and refreshes the widgets' transition states.
  static void ForceUpdateCanvases();

  /// Places a root canvas's transform so that its world units are screen pixels.
  void PlaceOnScreen(RectTransform& transform) const;

  void Awake() override;
  void OnEnable() override { Live().Add(this); }
  void OnDisable() override { Live().Remove(this); }
  /// Every active and enabled canvas, in the order they were enabled: the interface pass reads this
  /// rather than searching the world, so a level's objects cost it nothing.
  static LiveList<Canvas>& Live();

 private:
  void Emit(std::vector<DrawCommand>& out) const;
};

}  // namespace engine::ui

// Base of everything a canvas draws (Image, Text): a colour, whether it takes pointer hits, and the
// tint a widget's transition lays over it.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/DrawCommand.h"

namespace engine::ui {

class RectTransform;

class Graphic : public Behaviour {
 public:
  Color color = Color::white();
  /// Whether pointer hits stop on this graphic.
  bool raycastTarget = true;

  void SetAlpha(float alpha) { color.a = alpha; }
  /// Set by a widget's colour transition; multiplies `color` when drawn.
  Color tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }

  /// The element's rect transform; nullptr (logged once on Awake) on an object without one.
  RectTransform* rectTransform() const;
  /// Whether `screenPoint` lies inside the element's rectangle.
  bool Raycast(Vector2 screenPoint) const;

  /// Appends this graphic's draw commands; `alpha` is the canvas groups' product.
  virtual void Emit(std::vector<DrawCommand>& out, float alpha) const = 0;

  void Awake() override;

 protected:
  /// A command for this graphic with colour × tint × alpha.
  DrawCommand MakeCommand(DrawCommand::Kind kind, Color base, float alpha) const;

 private:
  Color tint_ = Color::white();
};

}  // namespace engine::ui

/*
 * Gives drawable components their rectangle lookup, their hit test and a draw command with the
 * colour already worked out.
 */
#include "engine/ui/Graphic.h"

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const {
  // Casting the pointer gives nullptr for a plain transform, where casting the reference would
  // throw.
  return dynamic_cast<RectTransform*>(&transform());
}

bool Graphic::Raycast(Vector2 screenPoint) const {
  const RectTransform* rt = rectTransform();
  return rt && RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint);
}

void Graphic::Awake() {
  if (!rectTransform()) {
    Debug::LogError("UI: '" + name() +
                    "' draws a graphic but has no RectTransform (create it with CreateUiObject)");
  }
}

DrawCommand Graphic::MakeCommand(DrawCommand::Kind kind, Color base, float alpha) const {
  DrawCommand c;
  c.kind = kind;
  c.object = &gameObject();
  // Only alpha takes the extra factor: base 0.8, tint 0.5 and groups 0.5 give 0.2.
  c.color = {base.r * tint_.r, base.g * tint_.g, base.b * tint_.b, base.a * tint_.a * alpha};
  return c;
}

}  // namespace engine::ui

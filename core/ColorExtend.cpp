/*
 * Replaces alpha values, formats colours as hexadecimal text, and reads, writes and tweens the
 * colours of graphics, materials and mesh renderers. The overloads build on each other: a renderer
 * call goes to its shared material, and an alpha change on an object takes the current colour,
 * swaps the alpha and writes it back through SetColor. DOColor drives the renderer overload from a
 * tween.
 */
#include "core/ColorExtend.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "engine/object/Ref.h"
#include "engine/tween/Tweens.h"

namespace Base::ColorExtend {

engine::Color SetAlpha(engine::Color color, float alpha) {
  color.a = alpha < 0 ? 1.0f : alpha;
  return color;
}

engine::Color32 SetAlpha(engine::Color32 color, int alpha) {
  color.a = static_cast<std::uint8_t>(alpha < 0 ? 255 : std::min(alpha, 255));
  return color;
}

std::string ConverterColor(engine::Color color, float alpha) {
  // The argument is on the 0 to 255 scale while colour channels run from 0 to 1, so 255 becomes
  // 1.0. The alpha already in the colour is ignored.
  color.a = alpha / 255.0f;
  const engine::Color32 c = engine::Color32::From(color);
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

std::string ConvertStringColor(std::string_view text, engine::Color color) {
  return fmt::format("<color=#{}>{}</color>", ConverterColor(color, 255.0f), text);
}

engine::Color GetColor(const engine::ui::Graphic& graphic) {
  return graphic.color;
}

engine::Color SetColor(engine::ui::Graphic& graphic, engine::Color color) {
  return graphic.color = color;
}

engine::Color SetAlpha(engine::ui::Graphic& graphic, float alpha) {
  return SetColor(graphic, SetAlpha(graphic.color, alpha));
}

engine::Color GetColor(const engine::Material& material) {
  return material.color();
}

engine::Color SetColor(engine::Material& material, engine::Color color) {
  material.SetColor(color);
  return color;
}

engine::Color SetAlpha(engine::Material& material, float alpha) {
  return SetColor(material, SetAlpha(material.color(), alpha));
}

engine::Color SetColor(engine::MeshRenderer& renderer, engine::Color color) {
  // The result is dereferenced directly, so the renderer must have a shared material.
  return SetColor(*renderer.sharedMaterial(), color);
}

engine::Color SetAlpha(engine::MeshRenderer& renderer, float alpha) {
  return SetAlpha(*renderer.sharedMaterial(), alpha);
}

engine::TweenHandle DOColor(engine::MeshRenderer& renderer, const engine::Gradient& gradient, float duration,
                            float from, float to) {
  SetColor(renderer, gradient.Evaluate(from));
  engine::Ref<engine::MeshRenderer> ref(renderer);
  // Held by shared pointer because the tween's getter and setter both use it after this function
  // has returned.
  auto position = std::make_shared<float>(from);
  engine::TweenHandle handle = engine::Tweens::To([position] { return *position; },
                                                  [position, ref, gradient](float at) {
                                                    *position = at;
                                                    // The renderer can be gone while the tween still
                                                    // runs; the reference then tests false and the write
                                                    // is skipped.
                                                    if (ref) SetColor(*ref, gradient.Evaluate(at));
                                                  },
                                                  to, duration);
  handle.SetTarget(engine::Ref<engine::Object>(renderer));
  return handle;
}

}  // namespace Base::ColorExtend

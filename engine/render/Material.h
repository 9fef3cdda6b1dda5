// How a surface looks: named colour properties ("_Color" the base colour, "_EmissionColor" light of
// its own), an optional texture multiplied with the base colour, and named numbers for game code.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

/// A base colour with alpha below 1 is drawn blended, after the opaque surfaces.
class Material {
 public:
  static constexpr std::string_view kColor = "_Color";
  static constexpr std::string_view kEmissionColor = "_EmissionColor";

  explicit Material(Color color = Color::white());

  void SetColor(std::string_view name, Color color);
  /// The named colour; transparent black when the material has no such property.
  Color GetColor(std::string_view name) const;
  bool HasColor(std::string_view name) const;
  /// Named numbers (a wear amount, say) that game code keeps on the material; the renderer draws none.
  void SetFloat(std::string_view name, float value);
  /// 0 when the material has no such number.
  float GetFloat(std::string_view name) const;

  Color color() const { return GetColor(kColor); }
  void SetColor(Color color) { SetColor(kColor, color); }
  bool transparent() const { return color().a < 1; }

  std::shared_ptr<const Texture> mainTexture;

 private:
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
};

}  // namespace engine

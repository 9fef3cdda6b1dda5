/*
 * Keeps colours and numbers in two separate maps keyed by name; setting a name again replaces its
 * value, and reading an unset name gives a fallback without adding it.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(Color color) {
  SetColor(kColor, color);
}

void Material::SetColor(std::string_view name, Color color) {
  colors_.insert_or_assign(std::string(name), color);
}

Color Material::GetColor(std::string_view name) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? Color::clear() : it->second;
}

// Tells a colour set to transparent black from one never set, which GetColor answers alike.
bool Material::HasColor(std::string_view name) const {
  return colors_.contains(name);
}

void Material::SetFloat(std::string_view name, float value) {
  floats_.insert_or_assign(std::string(name), value);
}

float Material::GetFloat(std::string_view name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

}  // namespace engine

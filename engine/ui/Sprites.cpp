/*
 * Keeps sprite facts by name in one map created on first use; registering a name again replaces
 * its facts in place.
 */
#include "engine/ui/Sprites.h"

#include <map>

namespace engine::ui {
namespace {

// std::less<> lets Find search with a string_view without building a string.
std::map<std::string, Sprites::Info, std::less<>>& Registry() {
  static std::map<std::string, Sprites::Info, std::less<>> registry;
  return registry;
}

}  // namespace

void Sprites::Register(std::string name, Info info) {
  Registry()[std::move(name)] = info;
}

const Sprites::Info* Sprites::Find(std::string_view name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : &it->second;
}

void Sprites::Clear() {
  Registry().clear();
}

}  // namespace engine::ui

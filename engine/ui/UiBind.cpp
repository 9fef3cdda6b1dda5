/*
 * Looks up layout objects by path and words the failure of a binding, logging the same text that
 * it then throws.
 */
#include "engine/ui/UiBind.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/log/Debug.h"

namespace engine::ui {
namespace {

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns memory from malloc, hence std::free; if it fails, the mangled name is
  // used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? name.get() : type.name();
}

}  // namespace

GameObject* UiBind::Resolve(const GameObject& root, std::string_view path) {
  Transform* t = root.transform().Find(path);
  return t ? &t->gameObject() : nullptr;
}

void UiBind::Fail(const GameObject& root, std::string_view path, const std::type_info* missing) {
  std::string message = "UiBind: '" + std::string(path) + "' under '" + root.name() + "' ";
  // A null type means that the path itself led nowhere.
  message += missing ? "has no " + TypeName(*missing) : "does not exist";
  Debug::LogError(message);
  throw std::runtime_error(message);
}

}  // namespace engine::ui

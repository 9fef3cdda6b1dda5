#include "engine/app/Application.h"

#include "engine/app/Engine.h"

namespace engine {

void Application::Quit() {
  if (Engine* e = Engine::TryGet()) e->Quit();
}

bool Application::isPlaying() {
  Engine* e = Engine::TryGet();
  return e && !e->quitRequested();
}

bool Application::isFocused() {
  Engine* e = Engine::TryGet();
  return e && !e->paused();
}

}  // namespace engine

namespace engine {
std::string Application::version() {
  return STUNTLINE_VERSION;
}
}  // namespace engine

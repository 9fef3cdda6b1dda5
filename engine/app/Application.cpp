/*
 * Answers application queries from the current engine, the build's version constant and the data
 * folder. Without an engine, Quit does nothing and the state queries return false.
 */
#include "engine/app/Application.h"

#include "engine/app/Engine.h"
#include "engine/storage/DataFolder.h"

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

std::string Application::version() {
  return STUNTLINE_VERSION;
}

std::filesystem::path Application::persistentDataPath() {
  return DataFolder::Path();
}
}  // namespace engine
